class Solution {
  int lastStoneWeightII(List<int> stones) {
    final total = stones.fold(0, (a, b) => a + b);
    final half = total ~/ 2; // the lighter side weighs at most this
    final can = List<bool>.filled(half + 1, false);
    can[0] = true;
    for (final w in stones) {
      // downwards, so each stone is used at most once
      for (var s = half; s >= w; s--) {
        if (can[s - w]) can[s] = true;
      }
    }
    return total - 2 * can.lastIndexOf(true);
  }
}
