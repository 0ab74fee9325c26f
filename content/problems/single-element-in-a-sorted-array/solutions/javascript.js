/**
 * @param {number[]} nums
 * @return {number}
 */
function singleNonDuplicate(nums) {
  let left = 0;
  let right = nums.length - 1;
  while (left < right) {
    const mid = (left + right) >> 1;
    // mid ^ 1 is mid's partner index while the pairs are still aligned.
    if (nums[mid] === nums[mid ^ 1]) left = mid + 1;
    else right = mid;
  }
  return nums[left];
}
