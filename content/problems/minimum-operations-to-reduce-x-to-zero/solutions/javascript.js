/**
 * @param {number[]} nums
 * @param {number} x
 * @return {number}
 */
function minOperations(nums, x) {
  const n = nums.length;
  // Remember how many left-end elements give each prefix sum, then try every right-end suffix.
  const leftCount = new Map([[0, 0]]);
  let prefix = 0;
  for (let i = 0; i < n && prefix < x; i++) {
    prefix += nums[i];
    leftCount.set(prefix, i + 1);
  }
  let best = Infinity;
  let suffix = 0;
  for (let taken = 0; taken <= n && suffix <= x; taken++) {
    const fromLeft = leftCount.get(x - suffix);
    if (fromLeft !== undefined && fromLeft + taken <= n) best = Math.min(best, fromLeft + taken);
    if (taken < n) suffix += nums[n - 1 - taken];
  }
  return best === Infinity ? -1 : best;
}
