class Solution {
  List<int> productExceptSelf(List<int> nums) {
    final n = nums.length;
    // First pass: answer[i] is the product of everything left of i.
    final answer = List<int>.filled(n, 1);
    for (var i = 1; i < n; i++) {
      answer[i] = answer[i - 1] * nums[i - 1];
    }
    // Second pass: multiply in the product of everything right of i.
    var right = 1;
    for (var i = n - 1; i >= 0; i--) {
      answer[i] *= right;
      right *= nums[i];
    }
    return answer;
  }
}
