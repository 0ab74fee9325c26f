class Solution {
  bool checkPossibility(List<int> nums) {
    var changed = false;
    var prev = nums[0]; // the previous element's value after any repair
    for (var i = 1; i < nums.length; i++) {
      if (nums[i] >= prev) {
        prev = nums[i];
        continue;
      }
      if (changed) return false;
      changed = true;
      // Lowering the previous element keeps values small, if it stays above the one before it.
      if (i < 2 || nums[i - 2] <= nums[i]) prev = nums[i];
      // Otherwise the current element is raised to prev, and prev stays.
    }
    return true;
  }
}
