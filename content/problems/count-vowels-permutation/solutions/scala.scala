object Solution {
  private val Mod = 1000000007L

  // each product is below 10^18, so reduce after every term
  private def multiply(x: Array[Array[Long]], y: Array[Array[Long]]): Array[Array[Long]] =
    Array.tabulate(5, 5)((r, c) => (0 until 5).foldLeft(0L)((sum, k) => (sum + x(r)(k) * y(k)(c)) % Mod))

  def countVowelPermutation(n: Int): Int = {
    // t(w)(v) = 1 when vowel w may follow vowel v (order a, e, i, o, u)
    var t = Array(
      Array(0L, 1L, 1L, 0L, 1L),
      Array(1L, 0L, 1L, 0L, 0L),
      Array(0L, 1L, 0L, 1L, 0L),
      Array(0L, 0L, 1L, 0L, 0L),
      Array(0L, 0L, 1L, 1L, 0L)
    )
    var power = Array.tabulate(5, 5)((r, c) => if (r == c) 1L else 0L)
    var exponent = n - 1
    while (exponent > 0) {
      if ((exponent & 1) == 1) power = multiply(power, t)
      t = multiply(t, t)
      exponent >>= 1
    }
    (power.flatten.foldLeft(0L)((total, x) => (total + x) % Mod)).toInt
  }
}
