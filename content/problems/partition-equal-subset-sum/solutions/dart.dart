class Solution {
  bool canPartition(List<int> nums) {
    final total = nums.fold<int>(0, (a, b) => a + b);
    if (total % 2 != 0) return false;
    final target = total ~/ 2;
    final reachable = List<bool>.filled(target + 1, false); // some group seen so far sums to s
    reachable[0] = true;
    for (final x in nums) {
      for (var s = target; s >= x; s--) { // downwards, so x is used at most once
        if (reachable[s - x]) reachable[s] = true;
      }
    }
    return reachable[target];
  }
}
