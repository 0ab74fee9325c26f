/**
 * @param {number[]} nums
 * @return {number}
 */
function zeroFilledSubarray(nums) {
  // A run of L zeros holds L * (L + 1) / 2 subarrays.
  let count = 0;
  let i = 0;
  while (i < nums.length) {
    if (nums[i] !== 0) {
      i++;
      continue;
    }
    let j = i;
    while (j < nums.length && nums[j] === 0) j++;
    const length = j - i;
    count += (length * (length + 1)) / 2;
    i = j;
  }
  return count;
}
