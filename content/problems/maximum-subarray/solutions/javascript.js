/**
 * @param {number[]} nums
 * @return {number}
 */
function maxSubArray(nums) {
  // A subarray sum is a prefix sum minus an earlier prefix sum; keep the smallest earlier one.
  let prefix = 0;
  let smallestPrefix = 0;
  let best = -Infinity;
  for (const x of nums) {
    prefix += x;
    best = Math.max(best, prefix - smallestPrefix);
    smallestPrefix = Math.min(smallestPrefix, prefix);
  }
  return best;
}
