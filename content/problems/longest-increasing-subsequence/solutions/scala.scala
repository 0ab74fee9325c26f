object Solution {
  def lengthOfLIS(nums: Array[Int]): Int = {
    val tails = new Array[Int](nums.length) // smallest end of a length-(k + 1) subsequence
    var size = 0
    for (x <- nums) {
      var lo = 0
      var hi = size // find the first tail >= x
      while (lo < hi) {
        val mid = (lo + hi) >>> 1
        if (tails(mid) < x) lo = mid + 1 else hi = mid
      }
      tails(lo) = x
      if (lo == size) size += 1
    }
    size
  }
}
