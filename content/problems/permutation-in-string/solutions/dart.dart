class Solution {
  bool checkInclusion(String s1, String s2) {
    final m = s1.length;
    if (m > s2.length) return false;
    const a = 97; // 'a'
    final need = List<int>.filled(26, 0);
    final have = List<int>.filled(26, 0);
    for (final unit in s1.codeUnits) {
      need[unit - a]++;
    }
    // Letters whose counts agree; the empty stretch agrees on absent ones.
    var matches = need.where((count) => count == 0).length;
    // Changes one letter's count by delta and keeps matches up to date.
    void move(int c, int delta) {
      if (have[c] == need[c]) matches--;
      have[c] += delta;
      if (have[c] == need[c]) matches++;
    }

    for (var i = 0; i < s2.length; i++) {
      move(s2.codeUnitAt(i) - a, 1);
      if (i >= m) move(s2.codeUnitAt(i - m) - a, -1); // the letter that just left
      if (matches == 26) return true;
    }
    return false;
  }
}
