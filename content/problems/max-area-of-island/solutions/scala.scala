object Solution {
  def maxAreaOfIsland(grid: Array[Array[Int]]): Int = {
    val rows = grid.length
    val cols = grid(0).length
    val visited = Array.ofDim[Boolean](rows, cols)
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val stack = mutable.ArrayBuffer[(Int, Int)]()
    var best = 0
    for (r <- 0 until rows; c <- 0 until cols if grid(r)(c) == 1 && !visited(r)(c)) {
      visited(r)(c) = true
      stack += ((r, c))
      var area = 0
      // Squares are marked when pushed, so each one is counted exactly once.
      while (stack.nonEmpty) {
        val (y, x) = stack.remove(stack.length - 1)
        area += 1
        for ((dy, dx) <- dirs) {
          val ny = y + dy
          val nx = x + dx
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid(ny)(nx) == 1 && !visited(ny)(nx)) {
            visited(ny)(nx) = true
            stack += ((ny, nx))
          }
        }
      }
      best = math.max(best, area)
    }
    best
  }
}
