/**
 * @param {number[]} nums
 * @return {number}
 */
function missingNumber(nums) {
  // XOR every index 0..n with every value: all numbers present cancel in pairs.
  let result = nums.length;
  for (let i = 0; i < nums.length; i++) result ^= i ^ nums[i];
  return result;
}
