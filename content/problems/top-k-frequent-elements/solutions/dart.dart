class Solution {
  List<int> topKFrequent(List<int> nums, int k) {
    final counts = <int, int>{};
    for (final x in nums) {
      counts[x] = (counts[x] ?? 0) + 1;
    }
    // buckets[c] holds the values seen exactly c times.
    final buckets = List.generate(nums.length + 1, (_) => <int>[]);
    counts.forEach((value, c) => buckets[c].add(value));
    final result = <int>[];
    for (var c = nums.length; c > 0 && result.length < k; c--) {
      for (final value in buckets[c]) {
        if (result.length == k) break;
        result.add(value);
      }
    }
    return result;
  }
}
