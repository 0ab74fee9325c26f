class Solution {
  int combinationSum4(List<int> nums, int target) {
    final ways = List<int>.filled(target + 1, 0); // ways[total]: rhythms that fill exactly total
    ways[0] = 1;
    for (var total = 1; total <= target; total++) {
      for (final x in nums) {
        // x is the last beat; entries the answer never uses may wrap, harmlessly
        if (x <= total) ways[total] += ways[total - x];
      }
    }
    return ways[target];
  }
}
