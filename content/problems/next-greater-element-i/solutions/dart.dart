class Solution {
  List<int> nextGreaterElement(List<int> nums1, List<int> nums2) {
    final nextGreater = <int, int>{};
    final waiting = <int>[]; // values without a greater one yet, decreasing from bottom to top
    for (final x in nums2) {
      while (waiting.isNotEmpty && waiting.last < x) {
        nextGreater[waiting.removeLast()] = x;
      }
      waiting.add(x);
    }
    return [for (final x in nums1) nextGreater[x] ?? -1];
  }
}
