object Solution {
  def solveNQueens(n: Int): List[List[String]] = {
    val full = (1 << n) - 1
    val boards = mutable.ArrayBuffer[List[String]]()
    val queenCol = new Array[Int](n)

    def place(row: Int, cols: Int, downRight: Int, downLeft: Int): Unit = {
      if (cols == full) {
        boards += queenCol.toList.map(c => "." * c + "Q" + "." * (n - c - 1))
      } else {
        var free = full & ~(cols | downRight | downLeft)
        while (free != 0) {
          val bit = free & -free // the lowest free column
          free ^= bit
          queenCol(row) = Integer.numberOfTrailingZeros(bit)
          // Diagonal attacks move one column further with every row.
          place(row + 1, cols | bit, ((downRight | bit) << 1) & full, (downLeft | bit) >> 1)
        }
      }
    }

    place(0, 0, 0, 0)
    boards.toList
  }
}
