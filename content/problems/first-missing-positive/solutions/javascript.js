/**
 * @param {number[]} nums
 * @return {number}
 */
function firstMissingPositive(nums) {
  const n = nums.length;
  // Values outside 1..n never decide the answer; park them at n + 1.
  for (let i = 0; i < n; i++) if (nums[i] <= 0 || nums[i] > n) nums[i] = n + 1;
  // Mark value v as present by making the entry at index v - 1 negative.
  for (let i = 0; i < n; i++) {
    const v = Math.abs(nums[i]);
    if (v <= n && nums[v - 1] > 0) nums[v - 1] = -nums[v - 1];
  }
  for (let i = 0; i < n; i++) if (nums[i] > 0) return i + 1;
  return n + 1;
}
