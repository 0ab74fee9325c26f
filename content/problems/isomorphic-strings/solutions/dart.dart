class Solution {
  bool isIsomorphic(String s, String t) {
    // lastS[c]: 1 + the index where c last appeared in s (0 means not yet)
    final lastS = List<int>.filled(128, 0);
    final lastT = List<int>.filled(128, 0);
    for (var i = 0; i < s.length; i++) {
      final a = s.codeUnitAt(i), b = t.codeUnitAt(i);
      if (lastS[a] != lastT[b]) return false;
      lastS[a] = i + 1;
      lastT[b] = i + 1;
    }
    return true;
  }
}
