import 'dart:math';

class Solution {
  int maxCoins(List<int> nums) {
    final values = [1, ...nums, 1];
    final m = values.length;
    // best[l][r]: most coins from popping everything strictly between l and r, which both stay
    final best = List.generate(m, (_) => List<int>.filled(m, 0));
    for (var gap = 2; gap < m; gap++) {
      for (var left = 0; left + gap < m; left++) {
        final right = left + gap;
        final edge = values[left] * values[right];
        for (var k = left + 1; k < right; k++) {
          // k is popped last in the range, so its neighbours are then left and right
          best[left][right] = max(best[left][right], best[left][k] + edge * values[k] + best[k][right]);
        }
      }
    }
    return best[0][m - 1];
  }
}
