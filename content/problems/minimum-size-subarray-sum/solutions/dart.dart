class Solution {
  int minSubArrayLen(int target, List<int> nums) {
    final n = nums.length;
    var best = n + 1;
    var total = 0; // climb of nums[left..right]
    var left = 0;
    for (var right = 0; right < n; right++) {
      total += nums[right];
      // Shed stages from the left for as long as the run still climbs enough.
      while (total >= target) {
        best = min(best, right - left + 1);
        total -= nums[left++];
      }
    }
    return best <= n ? best : 0;
  }
}
