object Solution {
  def integerBreak(n: Int): Int = {
    if (n <= 3) return n - 1 // the board must still be cut at least once
    var left = n
    var product = 1
    while (left > 4) {
      product *= 3 // a piece of 3 beats every other way to spend this length
      left -= 3
    }
    product * left // what is left is 2, 3 or 4 and stays whole
  }
}
