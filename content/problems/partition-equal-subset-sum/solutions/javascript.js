/**
 * @param {number[]} nums
 * @return {boolean}
 */
function canPartition(nums) {
  const total = nums.reduce((a, b) => a + b, 0);
  if (total % 2 !== 0) return false;
  const half = total / 2;
  // canMake[s]: some of the numbers processed so far add up to s.
  const canMake = new Array(half + 1).fill(false);
  canMake[0] = true;
  for (const x of nums) {
    // Downwards, so each number is used at most once.
    for (let s = half; s >= x; s--) {
      if (canMake[s - x]) canMake[s] = true;
    }
  }
  return canMake[half];
}
