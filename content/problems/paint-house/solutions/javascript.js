/**
 * @param {number[][]} costs
 * @return {number}
 */
function minCost(costs) {
  // best[c]: the cheapest price for the houses so far when the last one has colour c.
  let best = [0, 0, 0];
  for (const prices of costs) {
    best = prices.map((price, colour) => {
      const others = best.filter((_, c) => c !== colour);
      return price + Math.min(...others);
    });
  }
  return Math.min(...best);
}
