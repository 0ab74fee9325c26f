class Solution {
  bool makesquare(List<int> matchsticks) {
    final total = matchsticks.fold<int>(0, (sum, stick) => sum + stick);
    if (total % 4 != 0) return false;
    final side = total ~/ 4;
    final n = matchsticks.length;
    // fill[mask]: length on the open side once the sticks in mask are laid, or -1 if they cannot be.
    final fill = List<int>.filled(1 << n, -1);
    fill[0] = 0;
    for (var mask = 0; mask < 1 << n; mask++) {
      if (fill[mask] < 0) continue;
      for (var i = 0; i < n; i++) {
        final next = mask | (1 << i);
        if (next != mask && fill[next] < 0 && fill[mask] + matchsticks[i] <= side) {
          fill[next] = (fill[mask] + matchsticks[i]) % side;
        }
      }
    }
    return fill[(1 << n) - 1] == 0;
  }
}
