object Solution {
  def reverse(x: Int): Int = {
    var rest = x
    var result = 0
    while (rest != 0) {
      val digit = rest % 10 // has the sign of x
      rest /= 10
      // result * 10 + digit must stay within Int: decide before computing it
      if (result > Int.MaxValue / 10 || (result == Int.MaxValue / 10 && digit > 7)) return 0
      if (result < Int.MinValue / 10 || (result == Int.MinValue / 10 && digit < -8)) return 0
      result = result * 10 + digit
    }
    result
  }
}
