object Solution {
  def firstMissingPositive(nums: Array[Int]): Int = {
    val n = nums.length
    for (i <- 0 until n) {
      // Seat the value here at index value - 1, until this place holds junk or a duplicate.
      while (nums(i) >= 1 && nums(i) <= n && nums(nums(i) - 1) != nums(i)) {
        val home = nums(i) - 1
        val value = nums(i)
        nums(i) = nums(home)
        nums(home) = value
      }
    }
    val missing = (0 until n).indexWhere(i => nums(i) != i + 1)
    if (missing >= 0) missing + 1 else n + 1
  }
}
