/**
 * @param {string[]} nums
 * @param {number} k
 * @return {string}
 */
function kthLargestNumber(nums, k) {
  // Compare by length first (no leading zeros), then digit by digit, largest first.
  const descending = (a, b) => {
    if (a.length !== b.length) return b.length - a.length;
    return a < b ? 1 : a > b ? -1 : 0;
  };
  return [...nums].sort(descending)[k - 1];
}
