object Solution {
  def minSubArrayLen(target: Int, nums: Array[Int]): Int = {
    val n = nums.length
    var best = n + 1
    var total = 0 // climb of nums[left..right], at most 10^9
    var left = 0
    for (right <- 0 until n) {
      total += nums(right)
      // Shed stages from the left for as long as the run still climbs enough.
      while (total >= target) {
        best = best min (right - left + 1)
        total -= nums(left)
        left += 1
      }
    }
    if (best <= n) best else 0
  }
}
