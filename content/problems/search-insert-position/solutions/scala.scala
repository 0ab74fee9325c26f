object Solution {
  def searchInsert(nums: Array[Int], target: Int): Int = {
    // Left of lo: values < target. From hi on: values >= target.
    var lo = 0
    var hi = nums.length
    while (lo < hi) {
      val mid = lo + (hi - lo) / 2
      if (nums(mid) < target) lo = mid + 1
      else hi = mid
    }
    lo
  }
}
