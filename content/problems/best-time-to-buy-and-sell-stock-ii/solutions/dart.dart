class Solution {
  int maxProfit(List<int> prices) {
    var profit = 0;
    for (var i = 1; i < prices.length; i++) {
      // Every rise from one day to the next can be a trade of its own.
      profit += max(0, prices[i] - prices[i - 1]);
    }
    return profit;
  }
}
