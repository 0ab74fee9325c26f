import 'dart:math';

class Solution {
  int longestCommonSubsequence(String text1, String text2) {
    if (text2.length > text1.length) {
      // rows span the shorter string
      final t = text1;
      text1 = text2;
      text2 = t;
    }
    final n = text2.length;
    var previous = List<int>.filled(n + 1, 0);
    var current = List<int>.filled(n + 1, 0);
    for (final a in text1.codeUnits) {
      for (var j = 1; j <= n; j++) {
        current[j] = a == text2.codeUnitAt(j - 1)
            ? previous[j - 1] + 1 // extend the answer without both letters
            : max(previous[j], current[j - 1]); // drop one of the two letters
      }
      final t = previous;
      previous = current;
      current = t;
    }
    return previous[n];
  }
}
