/**
 * @param {number[]} nums
 * @return {boolean}
 */
function checkPossibility(nums) {
  const sorted = (a) => a.every((x, i) => i === 0 || a[i - 1] <= x);
  const drop = nums.findIndex((x, i) => i > 0 && nums[i - 1] > x);
  if (drop === -1) return true;
  // Only the two elements around the first drop can be the one to change;
  // removing one of them is as good as setting it to a neighbour's value.
  const without = (k) => nums.filter((_, i) => i !== k);
  return sorted(without(drop - 1)) || sorted(without(drop));
}
