class Solution {
  int minOperations(List<int> nums, int x) {
    // The coins left behind form one block summing to total - x: make it as long as possible.
    final keep = nums.fold<int>(0, (a, b) => a + b) - x;
    if (keep < 0) return -1;
    var longest = -1, window = 0, left = 0;
    for (var right = 0; right < nums.length; right++) {
      window += nums[right];
      while (window > keep) {
        window -= nums[left++];
      }
      if (window == keep) longest = max(longest, right - left + 1);
    }
    return longest == -1 ? -1 : nums.length - longest;
  }
}
