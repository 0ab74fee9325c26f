/**
 * @param {number[]} nums1
 * @param {number[]} nums2
 * @return {number}
 */
function maxUncrossedLines(nums1, nums2) {
  const m = nums1.length;
  const n = nums2.length;
  // most[i][j]: the most strings between the suffixes nums1[i..] and nums2[j..].
  const most = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(0));
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      most[i][j] = nums1[i] === nums2[j] ? 1 + most[i + 1][j + 1] : Math.max(most[i + 1][j], most[i][j + 1]);
    }
  }
  return most[0][0];
}
