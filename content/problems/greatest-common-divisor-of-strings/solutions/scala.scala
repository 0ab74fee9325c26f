object Solution {
  def gcdOfStrings(str1: String, str2: String): String = {
    // a common piece exists exactly when the order of concatenation does not matter
    if (str1 + str2 != str2 + str1) ""
    else str1.substring(0, gcd(str1.length, str2.length))
  }

  @annotation.tailrec
  private def gcd(a: Int, b: Int): Int = if (b == 0) a else gcd(b, a % b)
}
