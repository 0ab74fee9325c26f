object Solution {
  def minPathSum(grid: Array[Array[Int]]): Int = {
    val n = grid(0).length
    val best = Array.fill(n)(Int.MaxValue)
    best(0) = 0 // nothing paid before the start
    for (row <- grid) {
      best(0) += row(0) // the first column is only reached from above
      for (c <- 1 until n) {
        // best(c) is still the cell above; best(c - 1) is the new cell to the left
        best(c) = row(c) + math.min(best(c), best(c - 1))
      }
    }
    best(n - 1)
  }
}
