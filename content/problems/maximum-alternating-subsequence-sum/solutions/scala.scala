object Solution {
  def maxAlternatingSum(nums: Array[Int]): Long = {
    // the first card plus every rise between neighbours; Long, since the total can pass 2^31
    var total = nums(0).toLong
    for (i <- 1 until nums.length if nums(i) > nums(i - 1)) {
      total += nums(i) - nums(i - 1)
    }
    total
  }
}
