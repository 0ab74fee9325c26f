class NumArray(nums: Array[Int]) {
  // prefix(k) is the sum of the first k elements.
  private val prefix: Array[Int] = nums.scanLeft(0)(_ + _)

  def sumRange(left: Int, right: Int): Int = prefix(right + 1) - prefix(left)
}
