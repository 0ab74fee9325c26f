/**
 * @param {number[]} nums
 * @return {number}
 */
function singleNumber(nums) {
  // XOR of everything: each paired value cancels itself out.
  return nums.reduce((acc, x) => acc ^ x, 0);
}
