class Solution {
  void moveZeroes(List<int> nums) {
    var slot = 0; // nums[0..slot) are the kept values, nums[slot..i) are zeros
    for (var i = 0; i < nums.length; i++) {
      if (nums[i] != 0) {
        final held = nums[slot];
        nums[slot++] = nums[i];
        nums[i] = held;
      }
    }
  }
}
