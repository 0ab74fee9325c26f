class Solution {
  int numDistinct(String s, String t) {
    final n = t.length;
    if (n > s.length) return 0;
    // ways[j]: ways to spell t.substring(0, j) with the letters of s read so far, kept modulo
    // 2^32: counts that never reach the answer may be huge, and the answer itself fits.
    final ways = List<int>.filled(n + 1, 0);
    ways[0] = 1;
    for (final c in s.codeUnits) {
      // downwards, so ways[j - 1] does not yet include this letter
      for (var j = n; j >= 1; j--) {
        if (t.codeUnitAt(j - 1) == c) ways[j] = (ways[j] + ways[j - 1]) & 0xFFFFFFFF;
      }
    }
    return ways[n];
  }
}
