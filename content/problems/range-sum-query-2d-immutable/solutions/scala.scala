class NumMatrix(_matrix: Array[Array[Int]]) {
  private val m = _matrix.length
  private val n = _matrix(0).length
  // p(r)(c) is the sum of the rectangle from (0, 0) to (r - 1, c - 1); row 0 and column 0 stay 0.
  private val p = Array.ofDim[Int](m + 1, n + 1)
  for (r <- 0 until m; c <- 0 until n) {
    p(r + 1)(c + 1) = _matrix(r)(c) + p(r)(c + 1) + p(r + 1)(c) - p(r)(c)
  }

  // The anchored rectangle, minus the strip above and the strip to the left, plus their overlap.
  def sumRegion(row1: Int, col1: Int, row2: Int, col2: Int): Int =
    p(row2 + 1)(col2 + 1) - p(row1)(col2 + 1) - p(row2 + 1)(col1) + p(row1)(col1)
}
