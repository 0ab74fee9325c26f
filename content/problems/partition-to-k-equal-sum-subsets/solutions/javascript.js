/**
 * @param {number[]} nums
 * @param {number} k
 * @return {boolean}
 */
function canPartitionKSubsets(nums, k) {
  const total = nums.reduce((a, b) => a + b, 0);
  if (total % k !== 0) return false;
  const target = total / k;
  const n = nums.length;
  // reach[mask]: the sum already in the current (unfinished) group after using the elements in mask,
  // or -1 if those elements cannot be laid out into full groups plus that partial one.
  const reach = new Int32Array(1 << n).fill(-1);
  reach[0] = 0;
  for (let mask = 0; mask < 1 << n; mask++) {
    if (reach[mask] < 0) continue;
    for (let i = 0; i < n; i++) {
      const next = mask | (1 << i);
      if (next !== mask && reach[next] < 0 && reach[mask] + nums[i] <= target) {
        reach[next] = (reach[mask] + nums[i]) % target;
      }
    }
  }
  return reach[(1 << n) - 1] === 0;
}
