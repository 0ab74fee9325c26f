class Solution {
  int rob(List<int> nums) {
    final n = nums.length;
    if (n == 1) return nums[0];
    // house 0 and house n - 1 are neighbours, so one of them is always left out
    // skip and take are lazy views, so no copy of the list is made
    return max(_line(nums.skip(1)), _line(nums.take(n - 1)));
  }

  int _line(Iterable<int> houses) {
    var prevPrev = 0, prev = 0;
    for (final cash in houses) {
      final current = max(prev, prevPrev + cash);
      prevPrev = prev;
      prev = current;
    }
    return prev;
  }
}
