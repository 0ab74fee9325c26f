object Solution {
  def moveZeroes(nums: Array[Int]): Unit = {
    var slot = 0 // nums[0 until slot] are the kept values, nums[slot until i] are zeros
    for (i <- nums.indices if nums(i) != 0) {
      val held = nums(slot)
      nums(slot) = nums(i)
      nums(i) = held
      slot += 1
    }
  }
}
