class Solution {
  int minimizeArrayValue(List<int> nums) {
    var prefix = 0, best = 0; // int is 64 bits on the VM, enough for 10^14
    for (var i = 0; i < nums.length; i++) {
      prefix += nums[i];
      // the first i + 1 shelves keep at least their own total
      best = max(best, (prefix + i) ~/ (i + 1));
    }
    return best;
  }
}
