class Solution {
  int rob(List<int> nums) {
    final n = nums.length;
    if (n == 1) return nums[0];
    // house 0 and house n - 1 are neighbours, so one of them is always left out
    return max(_line(nums.sublist(1)), _line(nums.sublist(0, n - 1)));
  }

  int _line(List<int> houses) {
    var prevPrev = 0, prev = 0;
    for (final cash in houses) {
      final current = max(prev, prevPrev + cash);
      prevPrev = prev;
      prev = current;
    }
    return prev;
  }
}
