class Solution {
  List<int> getConcatenation(List<int> nums) {
    final n = nums.length;
    final ans = List<int>.filled(2 * n, 0);
    for (var i = 0; i < n; i++) {
      // The second copy of nums[i] sits n places after the first.
      ans[i] = nums[i];
      ans[i + n] = nums[i];
    }
    return ans;
  }
}
