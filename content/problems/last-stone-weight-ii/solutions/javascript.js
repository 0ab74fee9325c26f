/**
 * @param {number[]} stones
 * @return {number}
 */
function lastStoneWeightII(stones) {
  const total = stones.reduce((a, b) => a + b, 0);
  const half = Math.floor(total / 2);
  // possible[s]: some blocks can go on one side with total weight s (0/1 knapsack up to half the total).
  const possible = new Array(half + 1).fill(false);
  possible[0] = true;
  for (const w of stones) {
    for (let s = half; s >= w; s--) {
      if (possible[s - w]) possible[s] = true;
    }
  }
  let side = half;
  while (!possible[side]) side--;
  return total - 2 * side;
}
