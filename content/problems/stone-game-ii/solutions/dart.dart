import 'dart:math';

class Solution {
  int stoneGameII(List<int> piles) {
    final n = piles.length;
    // best[i][m]: the most stones the player to move collects from piles i.. with M = m
    final best = List.generate(n + 1, (_) => List<int>.filled(n + 1, 0));
    var rest = 0; // stones in piles i..n-1
    for (var i = n - 1; i >= 0; i--) {
      rest += piles[i];
      for (var m = 1; m <= n; m++) {
        if (i + 2 * m >= n) {
          best[i][m] = rest; // everything left can be taken now
          continue;
        }
        var opponentLeast = best[i + 1][min(n, m)];
        for (var x = 2; x <= 2 * m; x++) {
          opponentLeast = min(opponentLeast, best[i + x][min(n, max(m, x))]);
        }
        best[i][m] = rest - opponentLeast;
      }
    }
    return best[0][1];
  }
}
