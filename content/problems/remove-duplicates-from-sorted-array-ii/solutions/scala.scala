object Solution {
  def removeDuplicates(nums: Array[Int]): Int = {
    var k = 0
    for (i <- nums.indices) {
      // The value may stay unless the front already ends with two copies of it.
      if (k < 2 || nums(k - 2) != nums(i)) {
        nums(k) = nums(i)
        k += 1
      }
    }
    k
  }
}
