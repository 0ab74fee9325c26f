class Solution {
  int rob(List<int> nums) {
    var prevPrev = 0, prev = 0; // best hauls without and with the latest house available
    for (final cash in nums) {
      final current = max(prev, prevPrev + cash);
      prevPrev = prev;
      prev = current;
    }
    return prev;
  }
}
