import 'dart:math';

class Solution {
  int bestTeamScore(List<int> scores, List<int> ages) {
    final order = List<int>.generate(scores.length, (i) => i);
    // by age, then score
    order.sort((a, b) => ages[a] != ages[b] ? ages[a] - ages[b] : scores[a] - scores[b]);
    final size = scores.reduce(max);
    final tree = List<int>.filled(size + 1, 0); // Fenwick tree of best team totals, indexed by last score
    var answer = 0;
    for (final p in order) {
      final score = scores[p];
      var before = 0;
      for (var i = score; i > 0; i -= i & -i) {
        before = max(before, tree[i]);
      }
      final total = score + before; // best earlier team whose last score is at most this one
      for (var i = score; i <= size; i += i & -i) {
        tree[i] = max(tree[i], total);
      }
      answer = max(answer, total);
    }
    return answer;
  }
}
