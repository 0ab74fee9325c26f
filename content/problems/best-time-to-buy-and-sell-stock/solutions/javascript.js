/**
 * @param {number[]} prices
 * @return {number}
 */
function maxProfit(prices) {
  let buy = 0;
  let profit = 0;
  for (let sell = 1; sell < prices.length; sell++) {
    // A lower price than the buy day starts a better window from here on.
    if (prices[sell] < prices[buy]) buy = sell;
    else profit = Math.max(profit, prices[sell] - prices[buy]);
  }
  return profit;
}
