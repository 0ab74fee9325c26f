class Solution {
  int splitArray(List<int> nums, int k) {
    int daysNeeded(int limit) {
      var days = 1, total = 0;
      for (final x in nums) {
        if (total + x > limit) {
          // x opens the next day
          days++;
          total = 0;
        }
        total += x;
      }
      return days;
    }

    var lo = nums.reduce(max);
    var hi = nums.fold(0, (a, b) => a + b);
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (daysNeeded(mid) <= k) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }
}
