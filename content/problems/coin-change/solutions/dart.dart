class Solution {
  int coinChange(List<int> coins, int amount) {
    // amount + 1: more coins than any real answer can use
    final fewest = List<int>.filled(amount + 1, amount + 1);
    fewest[0] = 0;
    for (var a = 1; a <= amount; a++) {
      for (final coin in coins) {
        if (coin <= a) fewest[a] = min(fewest[a], fewest[a - coin] + 1);
      }
    }
    return fewest[amount] <= amount ? fewest[amount] : -1;
  }
}
