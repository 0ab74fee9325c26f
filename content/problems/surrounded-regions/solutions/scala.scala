object Solution {
  def solve(board: Array[Array[Char]]): Unit = {
    val rows = board.length
    val cols = board(0).length
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    val stack = mutable.ArrayBuffer[(Int, Int)]()
    for (r <- 0 until rows; c <- 0 until cols) {
      val onBorder = r == 0 || r == rows - 1 || c == 0 || c == cols - 1
      if (onBorder && board(r)(c) == 'O') {
        board(r)(c) = 'S' // safe: connected to the border
        stack += ((r, c))
      }
    }
    while (stack.nonEmpty) {
      val (y, x) = stack.remove(stack.length - 1)
      for ((dy, dx) <- dirs) {
        val ny = y + dy
        val nx = x + dx
        if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && board(ny)(nx) == 'O') {
          board(ny)(nx) = 'S'
          stack += ((ny, nx))
        }
      }
    }
    // Any 'O' left was never reached from the border, so it is captured.
    for (row <- board; c <- row.indices) row(c) = if (row(c) == 'S') 'O' else 'X'
  }
}
