class Solution {
  bool containsNearbyDuplicate(List<int> nums, int k) {
    final window = HashSet<int>(); // the values at indices i - k .. i - 1
    for (var i = 0; i < nums.length; i++) {
      // add returns false when the value is already inside
      if (!window.add(nums[i])) return true;
      if (i >= k) window.remove(nums[i - k]);
    }
    return false;
  }
}
