object Solution {
  def isUgly(n: Int): Boolean = {
    if (n <= 0) return false
    // divide out every allowed prime; anything left over is made only of forbidden primes
    val rest = Seq(2, 3, 5).foldLeft(n) { (m, p) =>
      var k = m
      while (k % p == 0) k /= p
      k
    }
    rest == 1
  }
}
