object Solution {
  def singleNonDuplicate(nums: Array[Int]): Int = {
    // lo and hi stay even; the single value's index is in [lo, hi].
    var lo = 0
    var hi = nums.length - 1
    while (lo < hi) {
      var mid = lo + (hi - lo) / 2
      if (mid % 2 == 1) mid -= 1 // the start of a pair
      if (nums(mid) == nums(mid + 1)) lo = mid + 2 // pairs still in step
      else hi = mid
    }
    nums(lo)
  }
}
