class Solution {
  int subarraySum(List<int> nums, int k) {
    final seen = <int, int>{0: 1}; // running total -> how often it appeared; 0 is the empty start
    var prefix = 0;
    var count = 0;
    for (final x in nums) {
      prefix += x;
      // Each earlier total equal to prefix - k starts a subarray that ends here and sums to k.
      count += seen[prefix - k] ?? 0;
      seen[prefix] = (seen[prefix] ?? 0) + 1;
    }
    return count;
  }
}
