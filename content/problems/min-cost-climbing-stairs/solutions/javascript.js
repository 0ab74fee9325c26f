/**
 * @param {number[]} cost
 * @return {number}
 */
function minCostClimbingStairs(cost) {
  // Walking backwards: the cheapest way from step i to the top pays cost[i], then continues from i + 1 or i + 2.
  let next = 0; // from step i + 1
  let afterNext = 0; // from step i + 2
  for (let i = cost.length - 1; i >= 0; i--) {
    const fromHere = cost[i] + Math.min(next, afterNext);
    afterNext = next;
    next = fromHere;
  }
  return Math.min(next, afterNext); // start on step 0 or step 1
}
