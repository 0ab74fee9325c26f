import 'dart:math';

class Solution {
  int maxUncrossedLines(List<int> nums1, List<int> nums2) {
    final longer = nums1.length >= nums2.length ? nums1 : nums2;
    final shorter = nums1.length >= nums2.length ? nums2 : nums1;
    final row = List<int>.filled(shorter.length + 1, 0); // row[j]: best for the pegs seen so far against shorter[:j]
    for (final a in longer) {
      var diagonal = 0; // the previous row's entry at j - 1
      for (var j = 1; j <= shorter.length; j++) {
        final above = row[j];
        row[j] = a == shorter[j - 1] ? diagonal + 1 : max(above, row[j - 1]);
        diagonal = above;
      }
    }
    return row[shorter.length];
  }
}
