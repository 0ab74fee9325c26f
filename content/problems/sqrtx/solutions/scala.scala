object Solution {
  def mySqrt(x: Int): Int = {
    val n = x.toLong
    var g = n
    // Guesses fall from above and stop at floor(sqrt(x)).
    while (g * g > n) {
      g = (g + n / g) / 2
    }
    g.toInt
  }
}
