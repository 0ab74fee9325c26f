object Solution {
  def shiftGrid(grid: Array[Array[Int]], k: Int): List[List[Int]] = {
    val m = grid.length
    val n = grid(0).length
    val total = m * n
    val result = Array.ofDim[Int](m, n)
    for (r <- 0 until m; c <- 0 until n) {
      val q = (r * n + c + k) % total
      result(q / n)(q % n) = grid(r)(c)
    }
    result.map(_.toList).toList
  }
}
