object Solution {
  def minimizeArrayValue(nums: Array[Int]): Int = {
    var prefix = 0L // the prefix total reaches 10^14
    var best = 0L
    for (i <- nums.indices) {
      prefix += nums(i)
      // the first i + 1 shelves keep at least their own total
      best = math.max(best, (prefix + i) / (i + 1))
    }
    best.toInt
  }
}
