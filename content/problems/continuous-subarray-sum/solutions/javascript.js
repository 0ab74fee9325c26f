/**
 * @param {number[]} nums
 * @param {number} k
 * @return {boolean}
 */
function checkSubarraySum(nums, k) {
  // Remainders of prefix sums seen at least one step back, so a match spans two or more elements.
  const older = new Set();
  let previous = 0;
  let current = 0;
  for (const x of nums) {
    current = (current + x) % k;
    if (older.has(current)) return true;
    older.add(previous);
    previous = current;
  }
  return false;
}
