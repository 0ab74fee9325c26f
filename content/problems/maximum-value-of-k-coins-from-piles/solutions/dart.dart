import 'dart:math';

class Solution {
  int maxValueOfCoins(List<List<int>> piles, int k) {
    // best[c]: most value from the stacks so far with c coins taken
    final best = List<int>.filled(k + 1, 0);
    for (final pile in piles) {
      // downwards, so best[c - t] does not yet include this stack
      for (var c = k; c >= 1; c--) {
        var top = 0;
        for (var t = 1; t <= min(c, pile.length); t++) {
          top += pile[t - 1]; // value of the top t coins
          best[c] = max(best[c], best[c - t] + top);
        }
      }
    }
    return best[k];
  }
}
