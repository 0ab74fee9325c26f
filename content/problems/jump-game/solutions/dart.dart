class Solution {
  bool canJump(List<int> nums) {
    var reach = 0;
    for (var i = 0; i < nums.length; i++) {
      if (i > reach) return false; // no reachable pad leaps this far
      reach = max(reach, i + nums[i]);
      if (reach >= nums.length - 1) return true;
    }
    return true;
  }
}
