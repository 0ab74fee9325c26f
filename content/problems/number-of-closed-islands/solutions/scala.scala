object Solution {
  def closedIsland(grid: Array[Array[Int]]): Int = {
    val rows = grid.length
    val cols = grid(0).length
    val steps = Array((1, 0), (-1, 0), (0, 1), (0, -1))

    def sink(r: Int, c: Int): Unit = {
      grid(r)(c) = 1
      val stack = mutable.ArrayBuffer((r, c))
      while (stack.nonEmpty) {
        val (y, x) = stack.remove(stack.length - 1)
        for ((dy, dx) <- steps) {
          val ny = y + dy
          val nx = x + dx
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid(ny)(nx) == 0) {
            grid(ny)(nx) = 1
            stack += ((ny, nx))
          }
        }
      }
    }

    // Islands touching the border are not closed: remove them.
    for (r <- 0 until rows; c <- 0 until cols) {
      val border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1
      if (border && grid(r)(c) == 0) sink(r, c)
    }
    var closed = 0
    for (r <- 1 until rows - 1; c <- 1 until cols - 1 if grid(r)(c) == 0) {
      closed += 1
      sink(r, c)
    }
    closed
  }
}
