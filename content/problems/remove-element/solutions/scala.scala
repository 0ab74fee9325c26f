object Solution {
  def removeElement(nums: Array[Int], `val`: Int): Int = {
    var i = 0
    var n = nums.length // nums(0 until n) is the part still in play
    while (i < n) {
      if (nums(i) == `val`) {
        nums(i) = nums(n - 1) // the last live element fills the hole
        n -= 1 // stay at i: the moved element is unchecked
      } else {
        i += 1
      }
    }
    n
  }
}
