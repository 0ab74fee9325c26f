class Solution {
  int maxSubarraySumCircular(List<int> nums) {
    var total = nums[0], bestMax = nums[0], curMax = nums[0];
    var bestMin = nums[0], curMin = nums[0];
    for (var i = 1; i < nums.length; i++) {
      final x = nums[i];
      total += x;
      curMax = max(x, curMax + x);
      bestMax = max(bestMax, curMax);
      curMin = min(x, curMin + x);
      bestMin = min(bestMin, curMin);
    }
    if (bestMax < 0) return bestMax; // leaving out the worst middle would leave nothing
    // a wrapping stretch is everything except one middle piece
    return max(bestMax, total - bestMin);
  }
}
