/**
 * @param {number[]} nums
 * @return {number}
 */
function maxAlternatingSum(nums) {
  // Picking a local low to subtract and the next high to add pays off exactly for every rise, so the
  // answer is the first element plus every increase between neighbours.
  let total = nums[0];
  for (let i = 1; i < nums.length; i++) {
    if (nums[i] > nums[i - 1]) total += nums[i] - nums[i - 1];
  }
  return total;
}
