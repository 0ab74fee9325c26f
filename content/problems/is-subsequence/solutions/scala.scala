object Solution {
  def isSubsequence(s: String, t: String): Boolean = {
    var i = 0 // next letter of s to find
    var j = 0 // next letter of t to read
    while (i < s.length && j < t.length) {
      if (s(i) == t(j)) i += 1
      j += 1
    }
    i == s.length
  }
}
