/**
 * @param {number[]} prices
 * @return {number}
 */
function maxProfit(prices) {
  // Three running values, for the end of the day just handled: the best cash while holding a share, right
  // after selling (so tomorrow is a rest day), and while free to buy. O(1) space.
  let holding = -Infinity;
  let justSold = 0;
  let free = 0;
  for (const price of prices) {
    const nextHolding = Math.max(holding, free - price);
    const nextJustSold = holding + price;
    const nextFree = Math.max(free, justSold);
    holding = nextHolding;
    justSold = nextJustSold;
    free = nextFree;
  }
  return Math.max(justSold, free);
}
