object Solution {
  def minOperations(nums: Array[Int], x: Int): Int = {
    // The coins left behind form one block summing to total - x: make it as long as possible.
    val keep = nums.sum - x
    if (keep < 0) return -1
    var longest = -1
    var window = 0
    var left = 0
    for (right <- nums.indices) {
      window += nums(right)
      while (window > keep) {
        window -= nums(left)
        left += 1
      }
      if (window == keep) longest = longest max (right - left + 1)
    }
    if (longest == -1) -1 else nums.length - longest
  }
}
