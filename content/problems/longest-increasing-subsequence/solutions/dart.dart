class Solution {
  int lengthOfLIS(List<int> nums) {
    final tails = <int>[]; // tails[k]: smallest end of an increasing subsequence of length k + 1
    for (final x in nums) {
      var lo = 0, hi = tails.length; // find the first tail >= x
      while (lo < hi) {
        final mid = (lo + hi) >> 1;
        if (tails[mid] < x) {
          lo = mid + 1;
        } else {
          hi = mid;
        }
      }
      if (lo == tails.length) {
        tails.add(x);
      } else {
        tails[lo] = x;
      }
    }
    return tails.length;
  }
}
