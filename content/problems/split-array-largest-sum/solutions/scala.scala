object Solution {
  def splitArray(nums: Array[Int], k: Int): Int = {
    def daysNeeded(limit: Int): Int = {
      var days = 1
      var total = 0
      for (x <- nums) {
        if (total + x > limit) { // x opens the next day
          days += 1
          total = 0
        }
        total += x
      }
      days
    }
    var lo = nums.max
    var hi = nums.sum
    while (lo < hi) {
      val mid = lo + (hi - lo) / 2 // lo + hi can pass Int.MaxValue
      if (daysNeeded(mid) <= k) hi = mid
      else lo = mid + 1
    }
    lo
  }
}
