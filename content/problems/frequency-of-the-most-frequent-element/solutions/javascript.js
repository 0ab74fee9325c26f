/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number}
 */
function maxFrequency(nums, k) {
  const sorted = [...nums].sort((a, b) => a - b);
  let cost = 0; // additions needed to raise the window to its largest value
  let left = 0;
  for (let right = 1; right < sorted.length; right++) {
    cost += (sorted[right] - sorted[right - 1]) * (right - left);
    // The window never shrinks, so once it is too costly it just slides one step.
    if (cost > k) {
      cost -= sorted[right] - sorted[left];
      left++;
    }
  }
  return sorted.length - left;
}
