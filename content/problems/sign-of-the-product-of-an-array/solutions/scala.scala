object Solution {
  def arraySign(nums: Array[Int]): Int = {
    var sign = 1 // the sign of the product of the elements seen so far
    for (x <- nums) {
      if (x == 0) return 0 // zero absorbs every later factor
      if (x < 0) sign = -sign
    }
    sign
  }
}
