/**
 * @param {number[]} nums
 * @return {number}
 */
function removeDuplicates(nums) {
  let length = 0;
  let runLength = 0;
  for (let i = 0; i < nums.length; i++) {
    runLength = i > 0 && nums[i] === nums[i - 1] ? runLength + 1 : 1;
    if (runLength <= 2) nums[length++] = nums[i];
  }
  return length;
}
