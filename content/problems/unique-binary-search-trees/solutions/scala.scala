object Solution {
  def numTrees(n: Int): Int = {
    // The product before the division outgrows Int, so it is kept in a Long.
    (0 until n).foldLeft(1L)((c, m) => c * 2 * (2 * m + 1) / (m + 2)).toInt
  }
}
