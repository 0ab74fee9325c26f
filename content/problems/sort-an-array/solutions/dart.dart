class Solution {
  List<int> sortArray(List<int> nums) {
    var lo = nums[0], hi = nums[0];
    for (final x in nums) {
      if (x < lo) lo = x;
      if (x > hi) hi = x;
    }
    final counts = List<int>.filled(hi - lo + 1, 0); // counts[v - lo] is how often v occurs
    for (final x in nums) {
      counts[x - lo]++;
    }
    final sorted = <int>[];
    for (var v = lo; v <= hi; v++) {
      for (var c = 0; c < counts[v - lo]; c++) {
        sorted.add(v);
      }
    }
    return sorted;
  }
}
