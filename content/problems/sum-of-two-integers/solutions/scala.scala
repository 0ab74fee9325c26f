object Solution {
  def getSum(a: Int, b: Int): Int = {
    var x = a
    var y = b
    while (y != 0) {
      val carry = (x & y) << 1 // columns that carry, moved into the next column
      x ^= y // the sum with every carry ignored
      y = carry
    }
    x
  }
}
