/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number}
 */
function combinationSum4(nums, target) {
  // ways[t]: ordered sequences summing to t. Going up through the totals, each finished total hands its
  // count on to every total one more element further, so every order is counted. No recursion, so a
  // target of 1000 made of 1s needs no deep call stack.
  const ways = new Array(target + 1).fill(0);
  ways[0] = 1;
  for (let t = 0; t < target; t++) {
    if (ways[t] === 0) continue;
    for (const x of nums) if (t + x <= target) ways[t + x] += ways[t];
  }
  return ways[target];
}
