import 'dart:math';

class Solution {
  int longestPalindromeSubseq(String s) {
    final n = s.length;
    var below = List<int>.filled(n, 0); // answers for ranges starting at i + 1
    var current = List<int>.filled(n, 0);
    for (var i = n - 1; i >= 0; i--) {
      current[i] = 1; // a single letter
      for (var j = i + 1; j < n; j++) {
        current[j] = s.codeUnitAt(i) == s.codeUnitAt(j)
            ? below[j - 1] + 2 // equal ends wrap the best palindrome inside
            : max(below[j], current[j - 1]); // drop one end
      }
      final t = below;
      below = current;
      current = t;
    }
    return below[n - 1];
  }
}
