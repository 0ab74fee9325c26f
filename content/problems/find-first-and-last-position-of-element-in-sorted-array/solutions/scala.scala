object Solution {
  def searchRange(nums: Array[Int], target: Int): Array[Int] = {
    // First index whose value is at least `value`, or nums.length if there is none.
    def firstAtLeast(value: Int): Int = {
      var lo = 0
      var hi = nums.length
      while (lo < hi) {
        val mid = lo + (hi - lo) / 2
        if (nums(mid) < value) lo = mid + 1 else hi = mid
      }
      lo
    }
    val start = firstAtLeast(target)
    if (start == nums.length || nums(start) != target) Array(-1, -1)
    else Array(start, firstAtLeast(target + 1) - 1) // the run ends before the first value above target
  }
}
