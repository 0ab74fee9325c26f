object Solution {
  def rotate(nums: Array[Int], k: Int): Unit = {
    val n = nums.length
    val shift = k % n

    def reverse(from: Int, to: Int): Unit = {
      var lo = from
      var hi = to
      while (lo < hi) {
        val held = nums(lo)
        nums(lo) = nums(hi)
        nums(hi) = held
        lo += 1
        hi -= 1
      }
    }

    // A B -> rev(B) rev(A) -> B A
    reverse(0, n - 1)
    reverse(0, shift - 1)
    reverse(shift, n - 1)
  }
}
