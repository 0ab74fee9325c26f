/**
 * @param {number[]} nums
 * @return {number[][]}
 */
function subsets(nums) {
  // Every number from 0 to 2^n - 1 is a subset: bit i says whether nums[i] is in it.
  const result = [];
  for (let mask = 0; mask < 1 << nums.length; mask++) {
    result.push(nums.filter((_, i) => (mask >> i) & 1));
  }
  return result;
}
