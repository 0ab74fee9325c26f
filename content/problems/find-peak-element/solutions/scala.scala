object Solution {
  def findPeakElement(nums: Array[Int]): Int = {
    // A summit of the whole array always lies in [lo, hi].
    @annotation.tailrec
    def search(lo: Int, hi: Int): Int =
      if (lo >= hi) lo
      else {
        val mid = lo + (hi - lo) / 2
        if (nums(mid) < nums(mid + 1)) search(mid + 1, hi) // uphill to the right
        else search(lo, mid) // downhill to the right: mid may be the summit
      }
    search(0, nums.length - 1)
  }
}
