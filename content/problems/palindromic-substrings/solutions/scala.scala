object Solution {
  def countSubstrings(s: String): Int = {
    val n = s.length
    var count = 0
    for (c <- 0 until 2 * n - 1) { // even c: centre on s(c / 2); odd c: the gap after it
      var left = c / 2
      var right = c / 2 + c % 2
      while (left >= 0 && right < n && s(left) == s(right)) {
        count += 1 // s[left..right] is one more palindrome around this centre
        left -= 1
        right += 1
      }
    }
    count
  }
}
