import 'dart:math';

class Solution {
  int rearrangeSticks(int n, int k) {
    const mod = 1000000007;
    // ways[j]: orders of the first i sticks with exactly j visible
    final ways = List<int>.filled(k + 1, 0);
    ways[0] = 1;
    for (var i = 1; i <= n; i++) {
      // right to left, so ways[j - 1] and ways[j] still describe i - 1 sticks
      for (var j = min(i, k); j >= 1; j--) {
        ways[j] = (ways[j - 1] + (i - 1) * ways[j]) % mod;
      }
      ways[0] = 0; // at least one stick is always visible
    }
    return ways[k];
  }
}
