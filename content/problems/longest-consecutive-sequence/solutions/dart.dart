class Solution {
  int longestConsecutive(List<int> nums) {
    final values = nums.toSet();
    var best = 0;
    for (final x in values) {
      // Only the smallest value of a run starts a walk, so every run is walked once.
      if (values.contains(x - 1)) continue;
      var length = 1;
      while (values.contains(x + length)) {
        length++;
      }
      if (length > best) best = length;
    }
    return best;
  }
}
