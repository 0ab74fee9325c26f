object Solution {
  def longestPalindrome(s: String): String = {
    val n = s.length
    var bestStart = 0
    var bestLen = 1
    def expand(l: Int, r: Int): Unit = {
      var left = l
      var right = r
      while (left >= 0 && right < n && s(left) == s(right)) {
        left -= 1
        right += 1
      }
      if (right - left - 1 > bestLen) { // the palindrome is s[left + 1 .. right - 1]
        bestStart = left + 1
        bestLen = right - left - 1
      }
    }
    for (c <- 0 until n) {
      expand(c, c) // odd length, centred on s(c)
      expand(c, c + 1) // even length, centred on the gap after s(c)
    }
    s.substring(bestStart, bestStart + bestLen)
  }
}
