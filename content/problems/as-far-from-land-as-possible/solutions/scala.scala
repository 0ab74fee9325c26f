object Solution {
  def maxDistance(grid: Array[Array[Int]]): Int = {
    val n = grid.length
    val seen = grid.map(_.map(_ == 1))
    var ring = for (r <- (0 until n).toList; c <- 0 until n if grid(r)(c) == 1) yield (r, c)
    if (ring.isEmpty || ring.length == n * n) return -1 // no land, or no water
    var rounds = -1
    while (ring.nonEmpty) {
      rounds += 1 // every square of this ring is `rounds` steps from land
      val next = mutable.ListBuffer.empty[(Int, Int)]
      for {
        (r, c) <- ring
        (nr, nc) <- List((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1))
        if nr >= 0 && nr < n && nc >= 0 && nc < n && !seen(nr)(nc)
      } {
        seen(nr)(nc) = true
        next += ((nr, nc))
      }
      ring = next.toList
    }
    rounds
  }
}
