class Solution {
  int characterReplacement(String s, int k) {
    final counts = List<int>.filled(26, 0);
    final a = 'A'.codeUnitAt(0);
    var top = 0; // highest count one letter has reached in any window so far
    var left = 0;
    for (var right = 0; right < s.length; right++) {
      final letter = s.codeUnitAt(right) - a;
      counts[letter]++;
      top = max(top, counts[letter]);
      if (right - left + 1 - top > k) {
        // Not enough repaints for a longer window: slide one step instead of growing.
        counts[s.codeUnitAt(left) - a]--;
        left++;
      }
    }
    return s.length - left;
  }
}
