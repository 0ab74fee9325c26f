object Solution {
  def maximumRemovals(s: String, p: String, removable: Array[Int]): Int = {
    // step(i): when position i is cut; removable.length means never
    val step = Array.fill(s.length)(removable.length)
    for ((index, t) <- removable.zipWithIndex) step(index) = t

    def survives(k: Int): Boolean = {
      var j = 0
      for (i <- s.indices) {
        if (j < p.length && step(i) >= k && s(i) == p(j)) j += 1
      }
      j == p.length
    }
    var lo = 0
    var hi = removable.length
    while (lo < hi) {
      val mid = (lo + hi + 1) / 2 // round up, or lo = mid never moves
      if (survives(mid)) lo = mid
      else hi = mid - 1
    }
    lo
  }
}
