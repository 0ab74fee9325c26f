class Solution {
  List<int> searchRange(List<int> nums, int target) {
    // First index whose value is at least `value`, or nums.length if there is none.
    int firstAtLeast(int value) {
      var lo = 0, hi = nums.length;
      while (lo < hi) {
        final mid = lo + (hi - lo) ~/ 2;
        if (nums[mid] < value) {
          lo = mid + 1;
        } else {
          hi = mid;
        }
      }
      return lo;
    }

    final start = firstAtLeast(target);
    if (start == nums.length || nums[start] != target) return [-1, -1];
    // The run ends just before the first value above target.
    return [start, firstAtLeast(target + 1) - 1];
  }
}
