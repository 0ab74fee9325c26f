/**
 * @param {number[]} nums
 * @return {number}
 */
function pivotIndex(nums) {
  let right = nums.reduce((a, b) => a + b, 0);
  let left = 0;
  for (let i = 0; i < nums.length; i++) {
    right -= nums[i];
    if (left === right) return i;
    left += nums[i];
  }
  return -1;
}
