/**
 * @param {number[]} nums1
 * @param {number[]} nums2
 * @return {number}
 */
function findMedianSortedArrays(nums1, nums2) {
  // k-th smallest (1-based) of the two arrays, discarding about k/2 elements per step.
  const kth = (k) => {
    let i = 0;
    let j = 0;
    while (true) {
      if (i === nums1.length) return nums2[j + k - 1];
      if (j === nums2.length) return nums1[i + k - 1];
      if (k === 1) return Math.min(nums1[i], nums2[j]);
      const step = Math.floor(k / 2);
      const ni = Math.min(i + step, nums1.length) - 1;
      const nj = Math.min(j + step, nums2.length) - 1;
      if (nums1[ni] <= nums2[nj]) {
        k -= ni - i + 1;
        i = ni + 1;
      } else {
        k -= nj - j + 1;
        j = nj + 1;
      }
    }
  };
  const total = nums1.length + nums2.length;
  if (total % 2 === 1) return kth((total + 1) / 2);
  return (kth(total / 2) + kth(total / 2 + 1)) / 2;
}
