object Solution {
  def pivotIndex(nums: Array[Int]): Int = {
    val total = nums.sum
    var left = 0
    var i = 0
    // The right side is what the total leaves after the left side and the pivot itself.
    while (i < nums.length && left != total - left - nums(i)) {
      left += nums(i)
      i += 1
    }
    if (i < nums.length) i else -1
  }
}
