object Solution {
  def find132pattern(nums: Array[Int]): Boolean = {
    // `third` is the largest value read so far with a larger value to its left.
    var third = Long.MinValue
    val larger = mutable.ArrayBuffer[Int]() // waiting values, decreasing from bottom to top
    var i = nums.length - 1
    while (i >= 0) {
      val x = nums(i)
      if (x < third) return true // x is the "1"
      while (larger.nonEmpty && larger.last < x) {
        third = larger.remove(larger.length - 1) // x is a "3" for it
      }
      larger += x
      i -= 1
    }
    false
  }
}
