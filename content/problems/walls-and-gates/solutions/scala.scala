object Solution {
  def wallsAndGates(rooms: Array[Array[Int]]): Unit = {
    val empty = Int.MaxValue
    val rows = rooms.length
    val cols = rooms(0).length
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val queue = mutable.Queue[(Int, Int)]()
    for (r <- 0 until rows; c <- 0 until cols if rooms(r)(c) == 0) queue.enqueue((r, c))
    while (queue.nonEmpty) {
      val (r, c) = queue.dequeue()
      for ((dr, dc) <- dirs) {
        val nr = r + dr
        val nc = c + dc
        // Only untouched rooms: a room's first number comes from its nearest gate.
        if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && rooms(nr)(nc) == empty) {
          rooms(nr)(nc) = rooms(r)(c) + 1
          queue.enqueue((nr, nc))
        }
      }
    }
  }
}
