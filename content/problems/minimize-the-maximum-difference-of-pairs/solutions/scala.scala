object Solution {
  def minimizeMax(nums: Array[Int], p: Int): Int = {
    val heights = nums.sorted
    def enoughPairs(limit: Int): Boolean = {
      var count = 0
      var i = 0
      while (i + 1 < heights.length && count < p) {
        if (heights(i + 1) - heights(i) <= limit) {
          count += 1
          i += 2 // both students are taken
        } else {
          i += 1
        }
      }
      count >= p
    }
    var lo = 0
    var hi = heights.last - heights.head
    while (lo < hi) {
      val mid = lo + (hi - lo) / 2 // lo + hi can pass Int.MaxValue
      if (enoughPairs(mid)) hi = mid
      else lo = mid + 1
    }
    lo
  }
}
