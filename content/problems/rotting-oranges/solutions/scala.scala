object Solution {
  def orangesRotting(grid: Array[Array[Int]]): Int = {
    val rows = grid.length
    val cols = grid(0).length
    val state = grid.map(_.clone) // leave the caller's grid untouched
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val queue = mutable.Queue[(Int, Int)]()
    var fresh = 0
    for (r <- 0 until rows; c <- 0 until cols) {
      if (state(r)(c) == 2) queue.enqueue((r, c))
      else if (state(r)(c) == 1) fresh += 1
    }
    var minutes = 0
    while (queue.nonEmpty && fresh > 0) {
      // Everything in the queue now rotted in the same minute.
      for (_ <- 0 until queue.size) {
        val (r, c) = queue.dequeue()
        for ((dr, dc) <- dirs) {
          val nr = r + dr
          val nc = c + dc
          if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && state(nr)(nc) == 1) {
            state(nr)(nc) = 2
            fresh -= 1
            queue.enqueue((nr, nc))
          }
        }
      }
      minutes += 1
    }
    if (fresh == 0) minutes else -1
  }
}
