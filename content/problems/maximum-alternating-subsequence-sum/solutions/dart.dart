class Solution {
  int maxAlternatingSum(List<int> nums) {
    // the first card plus every rise between neighbours (Dart ints are 64-bit)
    var total = nums[0];
    for (var i = 1; i < nums.length; i++) {
      if (nums[i] > nums[i - 1]) total += nums[i] - nums[i - 1];
    }
    return total;
  }
}
