import 'dart:math';

class Solution {
  int maxProfit(List<int> prices) {
    var holding = -prices[0], sold = 0, free = 0; // day 0: buy or do nothing
    for (final p in prices.skip(1)) {
      final newHolding = max(holding, free - p); // never buy straight after a sale
      final newSold = holding + p;
      free = max(free, sold);
      holding = newHolding;
      sold = newSold;
    }
    return max(sold, free);
  }
}
