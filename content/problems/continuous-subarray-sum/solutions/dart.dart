class Solution {
  bool checkSubarraySum(List<int> nums, int k) {
    final first = <int, int>{0: -1}; // remainder -> earliest index whose running total left it; -1 is the empty start
    var remainder = 0;
    for (var j = 0; j < nums.length; j++) {
      remainder = (remainder + nums[j]) % k;
      final earlier = first[remainder];
      if (earlier == null) {
        first[remainder] = j;
      } else if (j - earlier >= 2) {
        return true; // the totals at earlier and j differ by a multiple of k
      }
    }
    return false;
  }
}
