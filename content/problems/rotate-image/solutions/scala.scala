object Solution {
  def rotate(matrix: Array[Array[Int]]): Unit = {
    val n = matrix.length
    for (layer <- 0 until n / 2) {
      val last = n - 1 - layer
      for (k <- 0 until last - layer) {
        val top = matrix(layer)(layer + k)
        matrix(layer)(layer + k) = matrix(last - k)(layer) // left -> top
        matrix(last - k)(layer) = matrix(last)(last - k)   // bottom -> left
        matrix(last)(last - k) = matrix(layer + k)(last)   // right -> bottom
        matrix(layer + k)(last) = top                      // top -> right
      }
    }
  }
}
