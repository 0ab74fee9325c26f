object Solution {
  def rearrangeArray(nums: Array[Int]): Array[Int] = {
    val result = nums.clone()
    for (i <- 1 until result.length) {
      // Odd positions must rise from their left neighbour, even ones must fall.
      val rises = result(i) > result(i - 1)
      if (rises != (i % 2 == 1)) {
        val held = result(i)
        result(i) = result(i - 1)
        result(i - 1) = held
      }
    }
    result
  }
}
