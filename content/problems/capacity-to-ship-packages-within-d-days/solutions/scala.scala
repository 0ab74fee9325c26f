object Solution {
  def shipWithinDays(weights: Array[Int], days: Int): Int = {
    def fits(limit: Int): Boolean = {
      var count = 1
      var load = 0
      for (w <- weights) {
        if (load + w > limit) { // w starts the next day
          count += 1
          load = 0
        }
        load += w
      }
      count <= days
    }
    // The answer always lies in [lo, hi]: one day can carry everything.
    var lo = weights.max
    var hi = weights.sum
    while (lo < hi) {
      val mid = lo + (hi - lo) / 2
      if (fits(mid)) hi = mid // mid works: the answer is mid or lower
      else lo = mid + 1
    }
    lo
  }
}
