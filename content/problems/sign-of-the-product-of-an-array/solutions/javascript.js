/**
 * @param {number[]} nums
 * @return {number}
 */
function arraySign(nums) {
  if (nums.includes(0)) return 0;
  const negatives = nums.filter((x) => x < 0).length;
  return negatives % 2 === 0 ? 1 : -1;
}
