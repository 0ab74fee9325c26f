object Solution {
  def numIslands(grid: Array[Array[Char]]): Int = {
    val rows = grid.length
    val cols = grid(0).length
    val seen = Array.ofDim[Boolean](rows, cols)
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val stack = mutable.ArrayBuffer[(Int, Int)]()
    var islands = 0
    for (r <- 0 until rows; c <- 0 until cols if grid(r)(c) == '1' && !seen(r)(c)) {
      islands += 1
      seen(r)(c) = true
      stack += ((r, c))
      while (stack.nonEmpty) {
        val (y, x) = stack.remove(stack.length - 1)
        for ((dy, dx) <- dirs) {
          val ny = y + dy
          val nx = x + dx
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid(ny)(nx) == '1' && !seen(ny)(nx)) {
            seen(ny)(nx) = true
            stack += ((ny, nx))
          }
        }
      }
    }
    islands
  }
}
