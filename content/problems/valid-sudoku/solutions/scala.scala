object Solution {
  def isValidSudoku(board: Array[Array[Char]]): Boolean = {
    // Bit d - 1 of a mask is set once digit d has appeared in that row, column or box.
    val rows = new Array[Int](9)
    val cols = new Array[Int](9)
    val boxes = new Array[Int](9)
    val filled = for (r <- (0 until 9).iterator; c <- (0 until 9).iterator if board(r)(c) != '.') yield (r, c)
    filled.forall { case (r, c) =>
      val bit = 1 << (board(r)(c) - '1')
      val b = (r / 3) * 3 + c / 3
      val fresh = ((rows(r) | cols(c) | boxes(b)) & bit) == 0
      rows(r) |= bit
      cols(c) |= bit
      boxes(b) |= bit
      fresh
    }
  }
}
