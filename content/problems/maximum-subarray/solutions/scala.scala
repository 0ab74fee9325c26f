object Solution {
  def maxSubArray(nums: Array[Int]): Int = {
    var best = nums(0)
    var current = nums(0)
    for (i <- 1 until nums.length) {
      // a negative total so far only lowers nums(i), so start afresh there
      current = math.max(nums(i), current + nums(i))
      best = math.max(best, current)
    }
    best
  }
}
