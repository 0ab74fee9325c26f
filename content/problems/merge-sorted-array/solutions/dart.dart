class Solution {
  void merge(List<int> nums1, int m, List<int> nums2, int n) {
    var i = m - 1, j = n - 1, write = m + n - 1;
    // write == i + j + 1, so while nums2 has values the write lands beyond nums1[i].
    while (j >= 0) {
      if (i >= 0 && nums1[i] > nums2[j]) {
        nums1[write--] = nums1[i--];
      } else {
        nums1[write--] = nums2[j--];
      }
    }
  }
}
