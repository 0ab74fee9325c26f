class Solution {
  int findTargetSumWays(List<int> nums, int target) {
    final total = nums.fold(0, (a, b) => a + b);
    if (target.abs() > total || (total + target).isOdd) return 0;
    final goal = (total + target) ~/ 2; // the sum the plus group must reach
    final count = List<int>.filled(goal + 1, 0);
    count[0] = 1;
    for (final x in nums) {
      // downwards, so count[s - x] does not already include x
      for (var s = goal; s >= x; s--) {
        count[s] += count[s - x];
      }
    }
    return count[goal];
  }
}
