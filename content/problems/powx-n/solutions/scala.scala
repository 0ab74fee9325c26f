object Solution {
  def myPow(x: Double, n: Int): Double = {
    var base = x
    var m = n.toLong // -2^31 has no positive 32-bit counterpart
    if (m < 0) {
      base = 1 / base
      m = -m
    }
    var result = 1.0
    while (m > 0) {
      if ((m & 1L) == 1L) result *= base // this bit's power of x belongs to the product
      base *= base
      m >>= 1
    }
    result
  }
}
