/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number}
 */
function findTargetSumWays(nums, target) {
  // If P is the sum of the plus elements, the expression is P - (total - P) = target,
  // so P = (total + target) / 2: count the subsets with that sum.
  const total = nums.reduce((a, b) => a + b, 0);
  if (Math.abs(target) > total || (total + target) % 2 !== 0) return 0;
  const want = (total + target) / 2;
  const subsets = new Array(want + 1).fill(0);
  subsets[0] = 1;
  for (const x of nums) {
    // Downwards so each element is used at most once; a 0 doubles every count, as it should.
    for (let s = want; s >= x; s--) subsets[s] += subsets[s - x];
  }
  return subsets[want];
}
