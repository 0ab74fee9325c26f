class Solution {
  int minimizeMax(List<int> nums, int p) {
    final heights = [...nums]..sort();
    bool enoughPairs(int limit) {
      var count = 0, i = 0;
      while (i + 1 < heights.length && count < p) {
        if (heights[i + 1] - heights[i] <= limit) {
          count++;
          i += 2; // both students are taken
        } else {
          i++;
        }
      }
      return count >= p;
    }

    var lo = 0, hi = heights.last - heights.first;
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (enoughPairs(mid)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }
}
