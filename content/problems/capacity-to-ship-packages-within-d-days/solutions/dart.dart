class Solution {
  int shipWithinDays(List<int> weights, int days) {
    bool fits(int limit) {
      var count = 1, load = 0;
      for (final w in weights) {
        if (load + w > limit) {
          // w starts the next day
          if (++count > days) return false;
          load = 0;
        }
        load += w;
      }
      return true;
    }

    // The answer always lies in [lo, hi]: one day can carry everything.
    var lo = weights.reduce(max);
    var hi = weights.fold(0, (a, b) => a + b);
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (fits(mid)) {
        hi = mid; // mid works: the answer is mid or lower
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }
}
