class Solution {
  int searchInsert(List<int> nums, int target) {
    // Left of lo: values < target. From hi on: values >= target.
    var lo = 0, hi = nums.length;
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (nums[mid] < target) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
}
