class Solution {
  List<int> twoSum(List<int> nums, int target) {
    final seen = <int, int>{}; // value -> index of an earlier element
    for (var i = 0; i < nums.length; i++) {
      final j = seen[target - nums[i]];
      if (j != null) return [j, i];
      seen[nums[i]] = i;
    }
    return [];
  }
}
