class Solution {
  int minFlips(String s) {
    final n = s.length;
    var best = n;
    var wrong = 0; // window characters of s + s that differ from the stripe "position i holds i % 2"
    for (var i = 0; i < 2 * n - 1; i++) {
      final bit = s.codeUnitAt(i % n) - 48; // t[i] of t = s + s, without building t
      if (bit != i % 2) wrong++;
      if (i >= n && bit != (i - n) % 2) wrong--; // t[i - n] is the same character, leaving from i - n
      if (i >= n - 1) best = min(best, min(wrong, n - wrong));
    }
    return best;
  }
}
