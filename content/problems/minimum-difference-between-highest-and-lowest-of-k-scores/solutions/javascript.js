/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number}
 */
function minimumDifference(nums, k) {
  const sorted = [...nums].sort((a, b) => a - b);
  let best = Infinity;
  for (let hi = k - 1; hi < sorted.length; hi++) {
    best = Math.min(best, sorted[hi] - sorted[hi - k + 1]);
  }
  return best;
}
