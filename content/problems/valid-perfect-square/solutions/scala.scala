object Solution {
  def isPerfectSquare(num: Int): Boolean = {
    val target = num.toLong
    var x = target
    // Guesses fall from above and stop at the integer square root.
    while (x * x > target) {
      x = (x + target / x) / 2
    }
    x * x == target
  }
}
