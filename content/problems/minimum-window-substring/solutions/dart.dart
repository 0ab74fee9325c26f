class Solution {
  String minWindow(String s, String t) {
    final need = List<int>.filled(128, 0); // goes negative for surplus copies inside the window
    for (final c in t.codeUnits) {
      need[c]++;
    }
    var missing = t.length; // letters of t the window does not cover yet
    final n = s.length;
    var bestStart = 0, bestLen = n + 1, left = 0;
    for (var right = 0; right < n; right++) {
      final c = s.codeUnitAt(right);
      if (need[c] > 0) missing--;
      need[c]--;
      while (missing == 0) {
        if (right - left + 1 < bestLen) {
          bestStart = left;
          bestLen = right - left + 1;
        }
        final out = s.codeUnitAt(left++);
        need[out]++;
        if (need[out] > 0) missing++; // that copy was needed
      }
    }
    return bestLen > n ? '' : s.substring(bestStart, bestStart + bestLen);
  }
}
