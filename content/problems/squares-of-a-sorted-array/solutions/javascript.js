/**
 * @param {number[]} nums
 * @return {number[]}
 */
function sortedSquares(nums) {
  // Split at the first non-negative value and merge the two runs outward from there.
  let right = nums.findIndex((x) => x >= 0);
  if (right === -1) right = nums.length;
  let left = right - 1;
  const out = [];
  while (left >= 0 || right < nums.length) {
    const takeLeft = right >= nums.length || (left >= 0 && -nums[left] < nums[right]);
    if (takeLeft) {
      out.push(nums[left] * nums[left]);
      left--;
    } else {
      out.push(nums[right] * nums[right]);
      right++;
    }
  }
  return out;
}
