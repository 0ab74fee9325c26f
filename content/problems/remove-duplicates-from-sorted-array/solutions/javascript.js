/**
 * @param {number[]} nums
 * @return {number}
 */
function removeDuplicates(nums) {
  let write = 0;
  for (let read = 0; read < nums.length; read++) {
    // In a sorted array a value is new exactly when it differs from the one before it.
    if (read === 0 || nums[read] !== nums[read - 1]) nums[write++] = nums[read];
  }
  return write;
}
