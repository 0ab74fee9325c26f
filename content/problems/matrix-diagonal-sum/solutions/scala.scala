object Solution {
  def diagonalSum(mat: Array[Array[Int]]): Int = {
    val n = mat.length
    mat.indices.iterator.map { i =>
      val j = n - 1 - i
      // the shared centre cell counts once
      if (j == i) mat(i)(i) else mat(i)(i) + mat(i)(j)
    }.sum
  }
}
