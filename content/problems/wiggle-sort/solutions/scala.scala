object Solution {
  def wiggleSort(nums: Array[Int]): Unit = {
    for (i <- 1 until nums.length) {
      // Odd positions must not be lower than the left neighbour, even ones not higher.
      val wrongWay = if (i % 2 == 1) nums(i - 1) > nums(i) else nums(i - 1) < nums(i)
      if (wrongWay) {
        // The swap keeps the pair before valid, so nothing needs rechecking.
        val left = nums(i - 1)
        nums(i - 1) = nums(i)
        nums(i) = left
      }
    }
  }
}
