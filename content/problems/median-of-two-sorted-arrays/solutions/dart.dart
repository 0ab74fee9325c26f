class Solution {
  double findMedianSortedArrays(List<int> nums1, List<int> nums2) {
    // Search the shorter one.
    if (nums1.length > nums2.length) return findMedianSortedArrays(nums2, nums1);
    final m = nums1.length, n = nums2.length;
    final half = (m + n + 1) ~/ 2; // the left part's size; it holds the extra value of an odd total
    var lo = 0, hi = m;
    while (true) {
      final i = (lo + hi) ~/ 2; // values of nums1 on the left
      final j = half - i; // values of nums2 on the left
      final aLeft = i > 0 ? nums1[i - 1] : double.negativeInfinity;
      final aRight = i < m ? nums1[i] : double.infinity;
      final bLeft = j > 0 ? nums2[j - 1] : double.negativeInfinity;
      final bRight = j < n ? nums2[j] : double.infinity;
      if (aLeft > bRight) {
        hi = i - 1; // too many values of nums1 on the left
      } else if (bLeft > aRight) {
        lo = i + 1; // too few values of nums1 on the left
      } else {
        final leftMax = max(aLeft, bLeft);
        if ((m + n) % 2 == 1) return leftMax.toDouble();
        return (leftMax + min(aRight, bRight)) / 2;
      }
    }
  }
}
