class Solution {
  int maxProduct(List<int> nums) {
    var high = nums[0], low = nums[0], best = nums[0]; // extreme products of a run ending here
    for (final x in nums.skip(1)) {
      final a = x * high, b = x * low;
      high = max(x, max(a, b)); // a negative x swaps the roles of high and low
      low = min(x, min(a, b));
      best = max(best, high);
    }
    return best;
  }
}
