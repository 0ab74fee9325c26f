object Solution {
  def productExceptSelf(nums: Array[Int]): Array[Int] = {
    val n = nums.length
    // First pass: answer(i) is the product of everything left of i.
    val answer = Array.fill(n)(1)
    for (i <- 1 until n) answer(i) = answer(i - 1) * nums(i - 1)
    // Second pass: multiply in the product of everything right of i.
    var right = 1
    for (i <- n - 1 to 0 by -1) {
      answer(i) *= right
      right *= nums(i)
    }
    answer
  }
}
