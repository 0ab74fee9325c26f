class Solution {
  String findDifferentBinaryString(List<String> nums) {
    final answer = StringBuffer();
    for (var i = 0; i < nums.length; i++) {
      // Character i differs from nums[i][i], so the answer equals no code of nums.
      answer.write(nums[i][i] == '0' ? '1' : '0');
    }
    return answer.toString();
  }
}
