object Solution {
  def countSubIslands(grid1: Array[Array[Int]], grid2: Array[Array[Int]]): Int = {
    val rows = grid2.length
    val cols = grid2(0).length
    val seen = Array.ofDim[Boolean](rows, cols)
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val stack = mutable.ArrayBuffer[(Int, Int)]()
    var count = 0
    for (r <- 0 until rows; c <- 0 until cols if grid2(r)(c) == 1 && !seen(r)(c)) {
      var covered = true
      seen(r)(c) = true
      stack += ((r, c))
      // Keep walking after a miss, so the rest of the island is marked too.
      while (stack.nonEmpty) {
        val (y, x) = stack.remove(stack.length - 1)
        if (grid1(y)(x) == 0) covered = false
        for ((dy, dx) <- dirs) {
          val ny = y + dy
          val nx = x + dx
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid2(ny)(nx) == 1 && !seen(ny)(nx)) {
            seen(ny)(nx) = true
            stack += ((ny, nx))
          }
        }
      }
      if (covered) count += 1
    }
    count
  }
}
