class Solution {
  int pivotIndex(List<int> nums) {
    final total = nums.fold<int>(0, (sum, x) => sum + x);
    var left = 0;
    for (var i = 0; i < nums.length; i++) {
      // The right side is what the total leaves after the left side and the pivot itself.
      if (left == total - left - nums[i]) return i;
      left += nums[i];
    }
    return -1;
  }
}
