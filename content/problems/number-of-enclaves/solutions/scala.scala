object Solution {
  def numEnclaves(grid: Array[Array[Int]]): Int = {
    val rows = grid.length
    val cols = grid(0).length
    val steps = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val reached = Array.fill(rows, cols)(false)
    val queue = mutable.Queue[(Int, Int)]()
    for (r <- 0 until rows; c <- 0 until cols) {
      val border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1
      if (grid(r)(c) == 1 && border) {
        reached(r)(c) = true
        queue.enqueue((r, c))
      }
    }

    var escaping = queue.size
    while (queue.nonEmpty) {
      val (y, x) = queue.dequeue()
      for ((dy, dx) <- steps) {
        val ny = y + dy
        val nx = x + dx
        if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid(ny)(nx) == 1 && !reached(ny)(nx)) {
          reached(ny)(nx) = true
          escaping += 1
          queue.enqueue((ny, nx))
        }
      }
    }
    grid.map(_.sum).sum - escaping
  }
}
