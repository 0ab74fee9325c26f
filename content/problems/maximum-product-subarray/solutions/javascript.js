/**
 * @param {number[]} nums
 * @return {number}
 */
function maxProduct(nums) {
  // Between zeros, the best product is a prefix or a suffix of the segment, because dropping elements from
  // the inside never helps. So scan products from both ends, restarting after every zero.
  const n = nums.length;
  let best = -Infinity;
  let fromLeft = 1;
  let fromRight = 1;
  for (let i = 0; i < n; i++) {
    fromLeft = (fromLeft === 0 ? 1 : fromLeft) * nums[i];
    fromRight = (fromRight === 0 ? 1 : fromRight) * nums[n - 1 - i];
    best = Math.max(best, fromLeft, fromRight);
  }
  return best;
}
