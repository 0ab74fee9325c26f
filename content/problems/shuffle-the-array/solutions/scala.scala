object Solution {
  def shuffle(nums: Array[Int], n: Int): Array[Int] = {
    // Values are below 1024 = 2^10, so a partner fits in the bits above 10.
    for (i <- 0 until n) nums(i) |= nums(n + i) << 10
    // Unpack from the last pair, so no slot is overwritten before it is read.
    for (i <- n - 1 to 0 by -1) {
      val x = nums(i) & 1023
      val y = nums(i) >> 10
      nums(2 * i) = x
      nums(2 * i + 1) = y
    }
    nums
  }
}
