/**
 * @param {number[]} nums
 * @return {number}
 */
function maxSubarraySumCircular(nums) {
  const n = nums.length;
  // Best subarray that does not wrap: the best run ending here extends the previous one or starts afresh.
  let best = -Infinity;
  let running = 0;
  for (const x of nums) {
    running = Math.max(x, running + x);
    best = Math.max(best, running);
  }
  // A wrapping subarray is a suffix nums[j..] followed by a prefix nums[..i] with i < j.
  // bestPrefix[i] is the largest prefix sum that ends at or before i.
  const bestPrefix = new Array(n);
  let prefix = 0;
  for (let i = 0; i < n; i++) {
    prefix += nums[i];
    bestPrefix[i] = i === 0 ? prefix : Math.max(bestPrefix[i - 1], prefix);
  }
  let suffix = 0;
  for (let j = n - 1; j >= 1; j--) {
    suffix += nums[j];
    best = Math.max(best, suffix + bestPrefix[j - 1]);
  }
  return best;
}
