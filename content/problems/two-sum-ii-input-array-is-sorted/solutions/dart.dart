class Solution {
  List<int> twoSum(List<int> numbers, int target) {
    var lo = 0, hi = numbers.length - 1;
    while (lo < hi) {
      final total = numbers[lo] + numbers[hi];
      if (total == target) return [lo + 1, hi + 1];
      if (total < target) {
        lo++; // even the largest partner is too small for numbers[lo]
      } else {
        hi--; // even the smallest partner is too large for numbers[hi]
      }
    }
    return [];
  }
}
