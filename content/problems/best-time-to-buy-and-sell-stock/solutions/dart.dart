class Solution {
  int maxProfit(List<int> prices) {
    var buy = 0;
    var best = 0;
    for (var sell = 1; sell < prices.length; sell++) {
      if (prices[sell] < prices[buy]) {
        // A new low: every later sale earns more against this day than against the old one.
        buy = sell;
      } else {
        best = max(best, prices[sell] - prices[buy]);
      }
    }
    return best;
  }
}
