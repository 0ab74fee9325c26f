class Solution {
  List<List<int>> findDifference(List<int> nums1, List<int> nums2) {
    final set1 = nums1.toSet();
    final set2 = nums2.toSet();
    // difference returns a new set; neither original is changed.
    return [set1.difference(set2).toList(), set2.difference(set1).toList()];
  }
}
