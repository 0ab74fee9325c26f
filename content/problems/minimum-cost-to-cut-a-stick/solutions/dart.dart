import 'dart:math';

class Solution {
  int minCost(int n, List<int> cuts) {
    final points = [0, ...(List<int>.of(cuts)..sort()), n];
    final size = points.length;
    // cost[a][b]: cheapest way to make every cut strictly between points[a] and points[b]
    final cost = List.generate(size, (_) => List<int>.filled(size, 0));
    for (var gap = 2; gap < size; gap++) {
      for (var a = 0; a + gap < size; a++) {
        final b = a + gap;
        var best = cost[a][a + 1] + cost[a + 1][b];
        // the first cut at points[k] costs the whole piece and splits the range in two
        for (var k = a + 2; k < b; k++) {
          best = min(best, cost[a][k] + cost[k][b]);
        }
        cost[a][b] = points[b] - points[a] + best;
      }
    }
    return cost[0][size - 1];
  }
}
