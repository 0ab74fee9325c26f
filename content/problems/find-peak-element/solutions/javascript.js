/**
 * @param {number[]} nums
 * @return {number}
 */
function findPeakElement(nums) {
  const at = (i) => (i < 0 || i >= nums.length ? -Infinity : nums[i]);
  let left = 0;
  let right = nums.length - 1;
  while (left <= right) {
    const mid = (left + right) >>> 1;
    if (at(mid) > at(mid - 1) && at(mid) > at(mid + 1)) return mid;
    // Climb towards the higher neighbour: that side must hold a peak, since the values
    // cannot rise forever and the outside of the array counts as lowest.
    if (at(mid + 1) > at(mid)) left = mid + 1;
    else right = mid - 1;
  }
  return -1; // not reached: every array has a peak
}
