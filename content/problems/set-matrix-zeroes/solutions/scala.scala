object Solution {
  def setZeroes(matrix: Array[Array[Int]]): Unit = {
    val m = matrix.length
    val n = matrix(0).length
    val firstRowZero = matrix(0).contains(0)
    val firstColZero = matrix.exists(_(0) == 0)
    // flags: matrix(r)(0) for row r, matrix(0)(c) for column c
    for (r <- 1 until m; c <- 1 until n if matrix(r)(c) == 0) {
      matrix(r)(0) = 0
      matrix(0)(c) = 0
    }
    for (r <- 1 until m; c <- 1 until n if matrix(r)(0) == 0 || matrix(0)(c) == 0)
      matrix(r)(c) = 0
    if (firstRowZero) java.util.Arrays.fill(matrix(0), 0)
    if (firstColZero) matrix.foreach(row => row(0) = 0)
  }
}
