class Solution {
  final Map<int, int> _memo = {0: 0, 1: 1};

  int minDays(int n) {
    final known = _memo[n];
    if (known != null) return known;
    // Eat n % 2 singles and halve, or n % 3 singles and keep a third.
    final best = 1 + min(n % 2 + minDays(n ~/ 2), n % 3 + minDays(n ~/ 3));
    _memo[n] = best;
    return best;
  }
}
