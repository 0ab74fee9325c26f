/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number[]}
 */
function maxSlidingWindow(nums, k) {
  // Split into blocks of k: a window spans at most two blocks, so its maximum is the best of
  // "suffix maximum within the left block" and "prefix maximum within the right block".
  const n = nums.length;
  const fromBlockStart = new Array(n);
  const toBlockEnd = new Array(n);
  for (let i = 0; i < n; i++) {
    fromBlockStart[i] = i % k === 0 ? nums[i] : Math.max(fromBlockStart[i - 1], nums[i]);
  }
  for (let i = n - 1; i >= 0; i--) {
    toBlockEnd[i] = i === n - 1 || (i + 1) % k === 0 ? nums[i] : Math.max(toBlockEnd[i + 1], nums[i]);
  }
  const maxima = [];
  for (let start = 0; start + k <= n; start++) {
    maxima.push(Math.max(toBlockEnd[start], fromBlockStart[start + k - 1]));
  }
  return maxima;
}
