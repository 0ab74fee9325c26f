class Solution {
  String longestPalindrome(String s) {
    final n = s.length;
    var bestStart = 0, bestLen = 1;
    void expand(int left, int right) {
      while (left >= 0 && right < n && s[left] == s[right]) {
        left--;
        right++;
      }
      if (right - left - 1 > bestLen) { // the palindrome is s[left + 1 .. right - 1]
        bestStart = left + 1;
        bestLen = right - left - 1;
      }
    }

    for (var c = 0; c < n; c++) {
      expand(c, c); // odd length, centred on s[c]
      expand(c, c + 1); // even length, centred on the gap after s[c]
    }
    return s.substring(bestStart, bestStart + bestLen);
  }
}
