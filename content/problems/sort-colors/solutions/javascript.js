/**
 * @param {number[]} nums
 * @return {void}
 */
function sortColors(nums) {
  // One pass with two write positions: every element first becomes a 2, then the 1s and 0s seen so far
  // are rewritten in front of it. zeros and ones count the 0s and the values below 2 read so far.
  let zeros = 0;
  let ones = 0;
  for (let i = 0; i < nums.length; i++) {
    const value = nums[i];
    nums[i] = 2;
    if (value < 2) nums[ones++] = 1;
    if (value === 0) nums[zeros++] = 0;
  }
}
