object Solution {
  def totalNQueens(n: Int): Int = {
    val full = (1 << n) - 1

    def count(cols: Int, downRight: Int, downLeft: Int): Int = {
      if (cols == full) 1
      else {
        var ways = 0
        var free = full & ~(cols | downRight | downLeft)
        while (free != 0) {
          val bit = free & -free // the lowest free column
          free ^= bit
          // Diagonal attacks move one column further with every row.
          ways += count(cols | bit, ((downRight | bit) << 1) & full, (downLeft | bit) >> 1)
        }
        ways
      }
    }

    def fromTop(col: Int): Int = {
      val bit = 1 << col
      count(bit, (bit << 1) & full, bit >> 1)
    }

    // A mirrored placement starts in the mirrored column, so the left half counts twice.
    val doubled = 2 * (0 until n / 2).map(fromTop).sum
    if (n % 2 == 1) doubled + fromTop(n / 2) else doubled
  }
}
