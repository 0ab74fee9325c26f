import 'dart:math';

class Solution {
  int mostPoints(List<List<int>> questions) {
    final n = questions.length;
    final best = List<int>.filled(n + 1, 0); // best[i]: most points from question i to the end
    for (var i = n - 1; i >= 0; i--) {
      final resume = min(n, i + questions[i][1] + 1); // first question open after answering i
      best[i] = max(best[i + 1], questions[i][0] + best[resume]);
    }
    return best[0];
  }
}
