/**
 * @param {number[]} nums
 * @return {boolean}
 */
function containsDuplicate(nums) {
  // A set drops repeats, so any repeat makes it smaller than the array.
  return new Set(nums).size < nums.length;
}
