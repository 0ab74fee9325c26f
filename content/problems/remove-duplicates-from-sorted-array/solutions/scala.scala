object Solution {
  def removeDuplicates(nums: Array[Int]): Int = {
    var k = 1 // nums[0 until k] holds each distinct value seen so far, once
    for (i <- 1 until nums.length if nums(i) != nums(k - 1)) {
      nums(k) = nums(i)
      k += 1
    }
    k
  }
}
