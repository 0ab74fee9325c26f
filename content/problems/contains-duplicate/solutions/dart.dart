class Solution {
  bool containsDuplicate(List<int> nums) {
    final seen = <int>{};
    for (final x in nums) {
      // add returns false when x was already in the set.
      if (!seen.add(x)) return true;
    }
    return false;
  }
}
