/**
 * @param {number[]} nums
 * @return {number}
 */
function findMin(nums) {
  let left = 0;
  let right = nums.length - 1;
  let best = nums[0];
  while (left <= right) {
    // A sorted window has its minimum at the start.
    if (nums[left] <= nums[right]) return Math.min(best, nums[left]);
    const mid = Math.floor((left + right) / 2);
    best = Math.min(best, nums[mid]);
    if (nums[mid] >= nums[left]) left = mid + 1;
    else right = mid - 1;
  }
  return best;
}
