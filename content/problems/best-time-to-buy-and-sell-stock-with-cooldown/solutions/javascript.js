/**
 * @param {number[]} prices
 * @return {number}
 */
function maxProfit(prices) {
  const n = prices.length;
  // best[i]: the most profit from day i on with no share in hand; a sale on day j means the next
  // purchase can come on day j + 2 at the earliest.
  const best = new Array(n + 2).fill(0);
  // bestSale: the best of prices[j] + best[j + 2] over the selling days j >= i, kept up to date as i falls.
  let bestSale = -Infinity;
  for (let i = n - 1; i >= 0; i--) {
    bestSale = Math.max(bestSale, prices[i] + best[i + 2]);
    // Either skip day i, or buy on day i and sell on some day j (j = i gains nothing, so it does no harm).
    best[i] = Math.max(best[i + 1], bestSale - prices[i]);
  }
  return best[0];
}
