object Solution {
  def shortestBridge(grid: Array[Array[Int]]): Int = {
    val n = grid.length
    val steps = List((1, 0), (-1, 0), (0, 1), (0, -1))
    def inside(r: Int, c: Int) = r >= 0 && r < n && c >= 0 && c < n
    val startRow = grid.indexWhere(_.contains(1))
    val start = (startRow, grid(startRow).indexOf(1))
    grid(start._1)(start._2) = 2
    var frontier = mutable.ArrayBuffer(start)
    val stack = mutable.Stack(start)
    while (stack.nonEmpty) { // flood-fill the first island, marking it 2
      val (r, c) = stack.pop()
      for ((dr, dc) <- steps) {
        val (nr, nc) = (r + dr, c + dc)
        if (inside(nr, nc) && grid(nr)(nc) == 1) {
          grid(nr)(nc) = 2
          frontier += ((nr, nc))
          stack.push((nr, nc))
        }
      }
    }
    var filled = 0
    while (true) {
      val next = mutable.ArrayBuffer.empty[(Int, Int)]
      for ((r, c) <- frontier; (dr, dc) <- steps) {
        val (nr, nc) = (r + dr, c + dc)
        if (inside(nr, nc)) {
          if (grid(nr)(nc) == 1) return filled // touched the second island
          if (grid(nr)(nc) == 0) {
            grid(nr)(nc) = 2
            next += ((nr, nc))
          }
        }
      }
      frontier = next
      filled += 1
    }
    filled
  }
}
