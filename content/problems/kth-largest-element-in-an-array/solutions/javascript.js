/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number}
 */
function findKthLargest(nums, k) {
  // Values lie in [-10^4, 10^4]: count them, then walk down from the largest.
  const OFFSET = 10000;
  const count = new Array(2 * OFFSET + 1).fill(0);
  for (const num of nums) count[num + OFFSET]++;
  let remaining = k;
  for (let v = count.length - 1; v >= 0; v--) {
    remaining -= count[v];
    if (remaining <= 0) return v - OFFSET;
  }
  return NaN; // unreachable when k <= nums.length
}
