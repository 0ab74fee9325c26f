/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number}
 */
function splitArray(nums, k) {
  const canSplit = (limit) => {
    let parts = 1;
    let sum = 0;
    for (const x of nums) {
      if (sum + x > limit) {
        parts++;
        sum = x;
      } else {
        sum += x;
      }
    }
    return parts <= k;
  };
  let low = Math.max(...nums);
  let high = nums.reduce((a, b) => a + b, 0);
  let best = high;
  while (low <= high) {
    const mid = Math.floor((low + high) / 2);
    if (canSplit(mid)) {
      best = mid;
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return best;
}
