class Solution {
  int findMin(List<int> nums) {
    var lo = 0, hi = nums.length - 1;
    // The minimum always lies in [lo, hi].
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (nums[mid] > nums[hi]) {
        lo = mid + 1; // mid is in the first run
      } else {
        hi = mid; // the minimum is at mid or left of it
      }
    }
    return nums[lo];
  }
}
