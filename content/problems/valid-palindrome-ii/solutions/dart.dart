class Solution {
  bool validPalindrome(String s) {
    bool mirrored(int lo, int hi) {
      while (lo < hi) {
        if (s[lo++] != s[hi--]) return false;
      }
      return true;
    }

    var lo = 0, hi = s.length - 1;
    while (lo < hi) {
      if (s[lo] != s[hi]) {
        // One of the two mismatched letters must be the deleted one.
        return mirrored(lo + 1, hi) || mirrored(lo, hi - 1);
      }
      lo++;
      hi--;
    }
    return true;
  }
}
