object Solution {
  def countOrders(n: Int): Int = {
    val mod = 1000000007L
    // the k-th order fits into a schedule of k - 1 orders in k * (2k - 1) ways
    (2L to n.toLong).foldLeft(1L)((count, k) => count * (k * (2 * k - 1)) % mod).toInt
  }
}
