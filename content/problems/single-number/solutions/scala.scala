object Solution {
  // A pair cancels itself: x ^ x == 0, and x ^ 0 == x.
  def singleNumber(nums: Array[Int]): Int = nums.foldLeft(0)(_ ^ _)
}
