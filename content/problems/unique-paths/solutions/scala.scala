object Solution {
  def uniquePaths(m: Int, n: Int): Int = {
    val moves = m + n - 2
    val k = math.min(m, n) - 1
    // Long: the product passes 2^31 before the exact division
    (1 to k).foldLeft(1L)((paths, i) => paths * (moves - k + i) / i).toInt
  }
}
