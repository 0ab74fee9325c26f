/**
 * @param {number[]} nums
 * @return {number}
 */
function deleteAndEarn(nums) {
  const maxValue = Math.max(...nums);
  // earn[v]: the points all copies of v are worth.
  const earn = new Array(maxValue + 1).fill(0);
  for (const x of nums) earn[x] += x;
  // best[v]: the most points from the values 1..v; taking v rules out v - 1.
  const best = new Array(maxValue + 1).fill(0);
  best[1] = earn[1];
  for (let v = 2; v <= maxValue; v++) {
    best[v] = Math.max(best[v - 1], best[v - 2] + earn[v]);
  }
  return best[maxValue];
}
