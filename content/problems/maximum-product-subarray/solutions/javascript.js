/**
 * @param {number[]} nums
 * @return {number}
 */
function maxProduct(nums) {
  // Between zeros every factor is at least 1 in size, so a longer product is never smaller in size. With an
  // even count of negatives the whole segment is best; with an odd count, the best drops everything up to the
  // first negative or from the last one on. Either way it is a prefix or a suffix of the segment, so scan
  // products from both ends, restarting after every zero.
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
