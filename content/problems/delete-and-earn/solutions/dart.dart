class Solution {
  int deleteAndEarn(List<int> nums) {
    final bucket = List<int>.filled(nums.reduce(max) + 1, 0);
    for (final x in nums) {
      bucket[x] += x; // all cards of value x are cashed together
    }
    var prevPrev = 0, prev = 0;
    for (final points in bucket) { // House Robber: value v conflicts with v - 1
      final current = max(prev, prevPrev + points);
      prevPrev = prev;
      prev = current;
    }
    return prev;
  }
}
