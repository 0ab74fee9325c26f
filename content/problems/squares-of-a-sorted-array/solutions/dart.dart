class Solution {
  List<int> sortedSquares(List<int> nums) {
    final n = nums.length;
    final result = List<int>.filled(n, 0);
    var left = 0, right = n - 1;
    // The largest remaining square is at one of the two ends.
    for (var pos = n - 1; pos >= 0; pos--) {
      if (nums[left].abs() > nums[right].abs()) {
        result[pos] = nums[left] * nums[left];
        left++;
      } else {
        result[pos] = nums[right] * nums[right];
        right--;
      }
    }
    return result;
  }
}
