class Solution {
  int minCostClimbingStairs(List<int> cost) {
    var next1 = 0, next2 = 0; // cheapest toll from positions i + 1 and i + 2 to the platform
    for (var i = cost.length - 1; i >= 0; i--) {
      final here = cost[i] + min(next1, next2);
      next2 = next1;
      next1 = here;
    }
    return min(next1, next2); // begin on step 0 or on step 1
  }
}
