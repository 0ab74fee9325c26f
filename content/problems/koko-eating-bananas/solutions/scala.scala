object Solution {
  def minEatingSpeed(piles: Array[Int], h: Int): Int = {
    // Summed as Long: up to 10^4 * 10^9 for small k.
    def hours(k: Int): Long = piles.foldLeft(0L)((total, p) => total + (p - 1) / k + 1)

    // The answer always lies in [lo, hi]; max(piles) always finishes.
    var lo = 1
    var hi = piles.max
    while (lo < hi) {
      val mid = lo + (hi - lo) / 2
      if (hours(mid) <= h) hi = mid // mid finishes: the answer is mid or slower
      else lo = mid + 1
    }
    lo
  }
}
