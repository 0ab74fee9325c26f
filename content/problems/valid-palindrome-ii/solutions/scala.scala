object Solution {
  def validPalindrome(s: String): Boolean = {
    def mirrored(from: Int, to: Int): Boolean = {
      var lo = from
      var hi = to
      while (lo < hi && s(lo) == s(hi)) {
        lo += 1
        hi -= 1
      }
      lo >= hi
    }

    var lo = 0
    var hi = s.length - 1
    while (lo < hi) {
      // One of the two mismatched letters must be the deleted one.
      if (s(lo) != s(hi)) return mirrored(lo + 1, hi) || mirrored(lo, hi - 1)
      lo += 1
      hi -= 1
    }
    true
  }
}
