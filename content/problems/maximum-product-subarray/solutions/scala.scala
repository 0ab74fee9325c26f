object Solution {
  def maxProduct(nums: Array[Int]): Int = {
    var high = nums(0)
    var low = nums(0)
    var best = nums(0) // extreme products of a run ending here
    for (x <- nums.iterator.drop(1)) {
      val candidates = Seq(x, x * high, x * low) // a negative x swaps the roles of high and low
      high = candidates.max
      low = candidates.min
      best = math.max(best, high)
    }
    best
  }
}
