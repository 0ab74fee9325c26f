class Solution {
  void wiggleSort(List<int> nums) {
    for (var i = 1; i < nums.length; i++) {
      // Odd positions must not be lower than the left neighbour, even ones not higher.
      final wrongWay = i.isOdd ? nums[i - 1] > nums[i] : nums[i - 1] < nums[i];
      if (wrongWay) {
        // The swap keeps the pair before valid, so nothing needs rechecking.
        final left = nums[i - 1];
        nums[i - 1] = nums[i];
        nums[i] = left;
      }
    }
  }
}
