class Solution {
  List<int> findDisappearedNumbers(List<int> nums) {
    // Value v marks itself seen by making the entry at index v - 1 negative.
    for (var i = 0; i < nums.length; i++) {
      final slot = nums[i].abs() - 1;
      if (nums[slot] > 0) nums[slot] = -nums[slot];
    }
    final missing = <int>[];
    for (var i = 0; i < nums.length; i++) {
      if (nums[i] > 0) {
        missing.add(i + 1);
      } else {
        nums[i] = -nums[i]; // undo the mark
      }
    }
    return missing;
  }
}
