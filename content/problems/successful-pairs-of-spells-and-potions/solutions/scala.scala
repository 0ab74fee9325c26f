object Solution {
  def successfulPairs(spells: Array[Int], potions: Array[Int], success: Long): Array[Int] = {
    val ordered = potions.sorted
    val m = ordered.length
    spells.map { s =>
      val need = (success + s - 1) / s // the weakest potion that works
      var lo = 0
      var hi = m
      while (lo < hi) {
        val mid = lo + (hi - lo) / 2
        if (ordered(mid) < need) lo = mid + 1 else hi = mid
      }
      m - lo
    }
  }
}
