/**
 * @param {number[]} nums1
 * @param {number} m
 * @param {number[]} nums2
 * @param {number} n
 * @return {void}
 */
function merge(nums1, m, nums2, n) {
  let a = m - 1;
  let b = n - 1;
  let slot = m + n - 1;
  // The largest remaining value goes into the last free slot; once nums2 is used up the rest is in place.
  while (b >= 0) {
    nums1[slot--] = a >= 0 && nums1[a] > nums2[b] ? nums1[a--] : nums2[b--];
  }
}
