object Solution {
  def maximalSquare(matrix: Array[Array[Char]]): Int = {
    val n = matrix(0).length
    // side(j + 1): largest square ending at column j of the current row; side(0) stays 0 as padding
    val side = new Array[Int](n + 1)
    var best = 0
    for (row <- matrix) {
      var diagonal = 0
      for (j <- 0 until n) {
        val above = side(j + 1)
        side(j + 1) = if (row(j) == '1') 1 + math.min(diagonal, math.min(above, side(j))) else 0
        best = math.max(best, side(j + 1))
        diagonal = above
      }
    }
    best * best
  }
}
