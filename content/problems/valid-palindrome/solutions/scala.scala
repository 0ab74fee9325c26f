object Solution {
  def isPalindrome(s: String): Boolean = {
    var left = 0
    var right = s.length - 1
    while (left < right) {
      if (!s(left).isLetterOrDigit) left += 1
      else if (!s(right).isLetterOrDigit) right -= 1
      else if (s(left).toLower != s(right).toLower) return false
      else {
        left += 1
        right -= 1
      }
    }
    true
  }
}
