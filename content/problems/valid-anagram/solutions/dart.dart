class Solution {
  bool isAnagram(String s, String t) {
    if (s.length != t.length) return false;
    // One counter per letter: up for s, down for t.
    final counts = List<int>.filled(26, 0);
    final a = 'a'.codeUnitAt(0);
    for (var i = 0; i < s.length; i++) {
      counts[s.codeUnitAt(i) - a]++;
      counts[t.codeUnitAt(i) - a]--;
    }
    return counts.every((c) => c == 0);
  }
}
