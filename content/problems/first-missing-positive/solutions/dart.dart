class Solution {
  int firstMissingPositive(List<int> nums) {
    final n = nums.length;
    for (var i = 0; i < n; i++) {
      // Seat the value here at index value - 1, until this place holds junk or a duplicate.
      while (nums[i] >= 1 && nums[i] <= n && nums[nums[i] - 1] != nums[i]) {
        final home = nums[i] - 1;
        final value = nums[i];
        nums[i] = nums[home];
        nums[home] = value;
      }
    }
    for (var i = 0; i < n; i++) {
      if (nums[i] != i + 1) return i + 1;
    }
    return n + 1;
  }
}
