/**
 * @param {number[]} prices
 * @return {number}
 */
function maxProfit(prices) {
  // Two states per day: the best cash while holding nothing and while holding one unit.
  let free = 0;
  let holding = -Infinity;
  for (const price of prices) {
    const nextFree = Math.max(free, holding + price);
    const nextHolding = Math.max(holding, free - price);
    free = nextFree;
    holding = nextHolding;
  }
  return free;
}
