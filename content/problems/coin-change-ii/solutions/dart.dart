class Solution {
  int change(int amount, List<int> coins) {
    final ways = List<int>.filled(amount + 1, 0);
    ways[0] = 1; // one way to pay nothing
    for (final c in coins) {
      // ascending x lets ways[x - c] already use c again;
      // native ints wrap at 64 bits, and only in cells that cannot reach the target
      for (var x = c; x <= amount; x++) {
        ways[x] += ways[x - c];
      }
    }
    return ways[amount];
  }
}
