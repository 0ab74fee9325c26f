/**
 * @param {number[][]} costs
 * @return {number}
 */
function twoCitySchedCost(costs) {
  // Start with everyone in B, then move the n people whose move to A is cheapest (or saves most).
  const n = costs.length / 2;
  let total = 0;
  const extraForA = [];
  for (const [a, b] of costs) {
    total += b;
    extraForA.push(a - b);
  }
  extraForA.sort((x, y) => x - y);
  for (let i = 0; i < n; i++) total += extraForA[i];
  return total;
}
