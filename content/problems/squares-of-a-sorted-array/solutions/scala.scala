object Solution {
  def sortedSquares(nums: Array[Int]): Array[Int] = {
    val n = nums.length
    val result = new Array[Int](n)
    var left = 0
    var right = n - 1
    // The largest remaining square is at one of the two ends.
    for (pos <- n - 1 to 0 by -1) {
      if (math.abs(nums(left)) > math.abs(nums(right))) {
        result(pos) = nums(left) * nums(left)
        left += 1
      } else {
        result(pos) = nums(right) * nums(right)
        right -= 1
      }
    }
    result
  }
}
