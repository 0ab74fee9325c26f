class Solution {
  int minEatingSpeed(List<int> piles, int h) {
    int hours(int k) => piles.fold(0, (total, p) => total + (p + k - 1) ~/ k);

    // The answer always lies in [lo, hi]; max(piles) always finishes.
    var lo = 1, hi = piles.reduce(max);
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (hours(mid) <= h) {
        hi = mid; // mid finishes: the answer is mid or slower
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }
}
