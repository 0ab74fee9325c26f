/**
 * @param {number[]} nums
 * @return {void}
 */
function wiggleSort(nums) {
  // Sort, then swap each pair (1, 2), (3, 4), ...: every odd index then holds the larger of its neighbours.
  nums.sort((a, b) => a - b);
  for (let i = 1; i + 1 < nums.length; i += 2) {
    [nums[i], nums[i + 1]] = [nums[i + 1], nums[i]];
  }
}
