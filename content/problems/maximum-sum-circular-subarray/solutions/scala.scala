object Solution {
  def maxSubarraySumCircular(nums: Array[Int]): Int = {
    var total = nums(0)
    var bestMax = nums(0)
    var curMax = nums(0)
    var bestMin = nums(0)
    var curMin = nums(0)
    for (i <- 1 until nums.length) {
      val x = nums(i)
      total += x
      curMax = math.max(x, curMax + x)
      bestMax = math.max(bestMax, curMax)
      curMin = math.min(x, curMin + x)
      bestMin = math.min(bestMin, curMin)
    }
    // leaving out the worst middle would leave nothing when all are negative;
    // otherwise a wrapping stretch is everything except one middle piece
    if (bestMax < 0) bestMax else math.max(bestMax, total - bestMin)
  }
}
