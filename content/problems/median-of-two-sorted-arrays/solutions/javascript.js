/**
 * @param {number[]} nums1
 * @param {number[]} nums2
 * @return {number}
 */
function findMedianSortedArrays(nums1, nums2) {
  // Cut the shorter array `a` and the longer `b` so that the left parts hold half of all values; binary search
  // the cut in `a`, which takes O(log(min(m, n))) steps.
  const [a, b] = nums1.length <= nums2.length ? [nums1, nums2] : [nums2, nums1];
  const total = a.length + b.length;
  const leftSize = Math.ceil(total / 2);
  let low = 0;
  let high = a.length;
  for (;;) {
    const cutA = (low + high) >> 1;
    const cutB = leftSize - cutA;
    const aLeft = cutA > 0 ? a[cutA - 1] : -Infinity;
    const aRight = cutA < a.length ? a[cutA] : Infinity;
    const bLeft = cutB > 0 ? b[cutB - 1] : -Infinity;
    const bRight = cutB < b.length ? b[cutB] : Infinity;
    if (aLeft > bRight) high = cutA - 1;
    else if (bLeft > aRight) low = cutA + 1;
    else {
      const leftMost = Math.max(aLeft, bLeft);
      return total % 2 === 1 ? leftMost : (leftMost + Math.min(aRight, bRight)) / 2;
    }
  }
}
