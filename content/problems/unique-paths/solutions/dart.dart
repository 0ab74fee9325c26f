class Solution {
  int uniquePaths(int m, int n) {
    final moves = m + n - 2;
    final k = (m < n ? m : n) - 1;
    var paths = 1; // 64-bit int on the native VM
    for (var i = 1; i <= k; i++) {
      // paths is a binomial coefficient at every step, so ~/ is exact
      paths = paths * (moves - k + i) ~/ i;
    }
    return paths;
  }
}
