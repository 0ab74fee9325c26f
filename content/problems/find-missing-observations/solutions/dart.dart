class Solution {
  List<int> missingRolls(List<int> rolls, int mean, int n) {
    final sum = rolls.fold<int>(0, (a, b) => a + b);
    final missing = mean * (n + rolls.length) - sum;
    if (missing < n || missing > 6 * n) return [];
    final base = missing ~/ n, extra = missing % n;
    return List.generate(n, (i) => i < extra ? base + 1 : base);
  }
}
