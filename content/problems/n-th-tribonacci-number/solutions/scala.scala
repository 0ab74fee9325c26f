object Solution {
  def tribonacci(n: Int): Int = {
    if (n == 0) return 0
    if (n <= 2) return 1
    // the three latest terms, the last being T(i); stops at T(n) to stay inside Int
    val (_, _, c) = (3 to n).foldLeft((0, 1, 1)) { case ((a, b, c), _) => (b, c, a + b + c) }
    c
  }
}
