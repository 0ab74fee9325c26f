object Solution {
  def search(nums: Array[Int], target: Int): Int = {
    // Left of lo: values < target. From hi on: values >= target.
    var lo = 0
    var hi = nums.length
    while (lo < hi) {
      val mid = lo + (hi - lo) / 2
      if (nums(mid) < target) lo = mid + 1
      else hi = mid
    }
    // lo is the first index whose value is not below the target.
    if (lo < nums.length && nums(lo) == target) lo else -1
  }
}
