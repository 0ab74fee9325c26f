class Solution {
  int findPeakElement(List<int> nums) {
    var lo = 0, hi = nums.length - 1;
    // A summit of the whole array always lies in [lo, hi].
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (nums[mid] < nums[mid + 1]) {
        lo = mid + 1; // uphill to the right
      } else {
        hi = mid; // downhill to the right: mid may be the summit
      }
    }
    return lo;
  }
}
