class Solution {
  int leastInterval(List<String> tasks, int n) {
    final count = List<int>.filled(26, 0);
    for (final t in tasks) {
      count[t.codeUnitAt(0) - 65]++;
    }
    final most = count.reduce(max);
    final tied = count.where((c) => c == most).length;
    // most - 1 full frames of n + 1 minutes, then a last frame of the tied types.
    return max(tasks.length, (most - 1) * (n + 1) + tied);
  }
}
