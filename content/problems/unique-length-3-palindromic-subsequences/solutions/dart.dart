class Solution {
  int countPalindromicSubsequence(String s) {
    final letters = s.codeUnits.map((unit) => unit - 97).toList();
    final right = List.filled(26, 0);
    var rightMask = 0;
    for (final c in letters) {
      right[c]++;
      rightMask |= 1 << c;
    }
    var leftMask = 0;
    final found = List.filled(26, 0); // found[m] has bit o set once o, m, o has been seen
    for (final m in letters) {
      if (--right[m] == 0) rightMask &= ~(1 << m);
      // Every letter on both sides of this position can be the outer one.
      found[m] |= leftMask & rightMask;
      leftMask |= 1 << m;
    }
    var total = 0;
    for (var mask in found) {
      for (; mask != 0; mask &= mask - 1) {
        total++; // each step clears the lowest set bit
      }
    }
    return total;
  }
}
