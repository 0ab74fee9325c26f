class Solution {
  int findNumberOfLIS(List<int> nums) {
    final n = nums.length;
    final length = List<int>.filled(n, 1); // longest increasing selection ending at i
    final count = List<int>.filled(n, 1); // how many selections of that length end at i (may wrap: only sums are taken)
    for (var i = 0; i < n; i++) {
      for (var j = 0; j < i; j++) {
        if (nums[j] >= nums[i]) continue;
        if (length[j] + 1 > length[i]) {
          length[i] = length[j] + 1;
          count[i] = count[j];
        } else if (length[j] + 1 == length[i]) {
          count[i] += count[j]; // another second-to-last position
        }
      }
    }
    final longest = length.reduce((a, b) => a > b ? a : b);
    var answer = 0;
    for (var i = 0; i < n; i++) {
      if (length[i] == longest) answer += count[i];
    }
    return answer;
  }
}
