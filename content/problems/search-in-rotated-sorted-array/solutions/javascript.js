/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number}
 */
function search(nums, target) {
  const n = nums.length;
  // Find the rotation point (index of the smallest value) first.
  let lo = 0;
  let hi = n - 1;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (nums[mid] > nums[hi]) lo = mid + 1;
    else hi = mid;
  }
  const shift = lo;
  // Then search the sorted order, mapping each position back through the rotation.
  let left = 0;
  let right = n - 1;
  while (left <= right) {
    const mid = (left + right) >> 1;
    const real = (mid + shift) % n;
    if (nums[real] === target) return real;
    if (nums[real] < target) left = mid + 1;
    else right = mid - 1;
  }
  return -1;
}
