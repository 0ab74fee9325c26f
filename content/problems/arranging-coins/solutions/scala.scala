object Solution {
  def arrangeCoins(n: Int): Int = {
    // (2k + 1)^2 <= 8n + 1, solved for k.
    var k = ((math.sqrt(8.0 * n + 1) - 1) / 2).toLong
    // Guard against a rounded square root.
    while (k * (k + 1) / 2 > n) k -= 1
    while ((k + 1) * (k + 2) / 2 <= n) k += 1
    k.toInt
  }
}
