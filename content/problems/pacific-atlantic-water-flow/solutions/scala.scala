object Solution {
  def pacificAtlantic(heights: Array[Array[Int]]): List[List[Int]] = {
    val rows = heights.length
    val cols = heights(0).length
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))

    def climb(starts: Seq[(Int, Int)]): Array[Array[Boolean]] = {
      val reached = Array.ofDim[Boolean](rows, cols)
      val queue = mutable.Queue[(Int, Int)]()
      for ((r, c) <- starts) {
        reached(r)(c) = true
        queue.enqueue((r, c))
      }
      while (queue.nonEmpty) {
        val (r, c) = queue.dequeue()
        for ((dr, dc) <- dirs) {
          val nr = r + dr
          val nc = c + dc
          // Against the flow: only squares at least as high can drain into (r, c).
          if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && !reached(nr)(nc) && heights(nr)(nc) >= heights(r)(c)) {
            reached(nr)(nc) = true
            queue.enqueue((nr, nc))
          }
        }
      }
      reached
    }

    val pacific = climb((0 until cols).map(c => (0, c)) ++ (1 until rows).map(r => (r, 0)))
    val atlantic = climb((0 until cols).map(c => (rows - 1, c)) ++ (0 until rows - 1).map(r => (r, cols - 1)))
    (for (r <- 0 until rows; c <- 0 until cols if pacific(r)(c) && atlantic(r)(c)) yield List(r, c)).toList
  }
}
