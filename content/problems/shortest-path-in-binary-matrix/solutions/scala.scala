object Solution {
  def shortestPathBinaryMatrix(grid: Array[Array[Int]]): Int = {
    val n = grid.length
    if (grid(0)(0) == 1 || grid(n - 1)(n - 1) == 1) return -1
    val seen = Array.ofDim[Boolean](n, n)
    seen(0)(0) = true
    var ring = List((0, 0))
    var squares = 1
    while (ring.nonEmpty) {
      if (ring.contains((n - 1, n - 1))) return squares
      val next = mutable.ArrayBuffer.empty[(Int, Int)]
      for {
        (r, c) <- ring
        nr <- math.max(r - 1, 0) to math.min(r + 1, n - 1)
        nc <- math.max(c - 1, 0) to math.min(c + 1, n - 1)
        if grid(nr)(nc) == 0 && !seen(nr)(nc)
      } {
        seen(nr)(nc) = true // mark when queued, so no square joins twice
        next += ((nr, nc))
      }
      ring = next.toList
      squares += 1
    }
    -1
  }
}
