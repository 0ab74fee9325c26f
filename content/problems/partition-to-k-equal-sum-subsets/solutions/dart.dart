class Solution {
  bool canPartitionKSubsets(List<int> nums, int k) {
    final total = nums.fold<int>(0, (sum, x) => sum + x);
    if (total % k != 0) return false;
    final target = total ~/ k;
    if (nums.reduce(max) > target) return false;
    final n = nums.length;
    final full = (1 << n) - 1;
    final memo = List<bool?>.filled(1 << n, null);

    // openSum is forced by mask: the used cards' sum modulo target.
    bool solve(int mask, int openSum) {
      if (mask == full) return true;
      final known = memo[mask];
      if (known != null) return known;
      var result = false;
      for (var i = 0; i < n && !result; i++) {
        if (mask & (1 << i) == 0 && openSum + nums[i] <= target) {
          result = solve(mask | (1 << i), (openSum + nums[i]) % target);
        }
      }
      memo[mask] = result;
      return result;
    }

    return solve(0, 0);
  }
}
