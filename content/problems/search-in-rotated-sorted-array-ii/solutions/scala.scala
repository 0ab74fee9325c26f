object Solution {
  def search(nums: Array[Int], target: Int): Boolean = {
    var lo = 0
    var hi = nums.length - 1
    while (lo <= hi) {
      val mid = lo + (hi - lo) / 2
      if (nums(mid) == target) return true
      if (nums(lo) == nums(mid) && nums(mid) == nums(hi)) {
        // No side is known to be sorted; the equal ends are not the target either.
        lo += 1
        hi -= 1
      } else if (nums(lo) <= nums(mid)) {
        // [lo, mid] is sorted.
        if (nums(lo) <= target && target < nums(mid)) hi = mid - 1 else lo = mid + 1
      } else {
        // [mid, hi] is sorted.
        if (nums(mid) < target && target <= nums(hi)) lo = mid + 1 else hi = mid - 1
      }
    }
    false
  }
}
