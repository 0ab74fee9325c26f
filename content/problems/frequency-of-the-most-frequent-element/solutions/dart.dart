class Solution {
  int maxFrequency(List<int> nums, int k) {
    final sorted = [...nums]..sort();
    var total = 0; // sum of sorted[left..right]; Dart's int is 64-bit
    var left = 0;
    var best = 0;
    for (var right = 0; right < sorted.length; right++) {
      final target = sorted[right];
      total += target;
      // Raising the whole window to target costs target * size - total.
      while (target * (right - left + 1) - total > k) {
        total -= sorted[left++];
      }
      best = max(best, right - left + 1);
    }
    return best;
  }
}
