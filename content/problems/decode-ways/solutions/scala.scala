object Solution {
  def numDecodings(s: String): Int = {
    var prev2 = 1
    var prev1 = if (s(0) == '0') 0 else 1 // readings of prefixes of length i - 1 and i
    for (i <- 1 until s.length) {
      var current = if (s(i) != '0') prev1 else 0 // s(i) alone
      val pair = (s(i - 1) - '0') * 10 + (s(i) - '0')
      if (pair >= 10 && pair <= 26) current += prev2 // s(i - 1) and s(i) as one letter
      prev2 = prev1
      prev1 = current
    }
    prev1
  }
}
