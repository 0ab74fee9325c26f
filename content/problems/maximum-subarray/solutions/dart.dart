class Solution {
  int maxSubArray(List<int> nums) {
    var best = nums[0], current = nums[0];
    for (var i = 1; i < nums.length; i++) {
      // a negative total so far only lowers nums[i], so start afresh there
      current = max(nums[i], current + nums[i]);
      best = max(best, current);
    }
    return best;
  }
}
