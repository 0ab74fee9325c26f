class Solution {
  int calPoints(List<String> operations) {
    final scores = <int>[];
    var total = 0;
    for (final op in operations) {
      if (op == 'C') {
        total -= scores.removeLast();
        continue;
      }
      final n = scores.length;
      final score = switch (op) {
        '+' => scores[n - 1] + scores[n - 2],
        'D' => 2 * scores[n - 1],
        _ => int.parse(op),
      };
      scores.add(score);
      total += score;
    }
    return total;
  }
}
