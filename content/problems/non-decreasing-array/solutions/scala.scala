object Solution {
  def checkPossibility(nums: Array[Int]): Boolean = {
    var changed = false
    var prev = nums(0) // the previous element's value after any repair
    for (i <- 1 until nums.length) {
      if (nums(i) >= prev) prev = nums(i)
      else {
        if (changed) return false
        changed = true
        // Lowering the previous element keeps values small, if it stays above the one before it;
        // otherwise the current element is raised to prev, and prev stays.
        if (i < 2 || nums(i - 2) <= nums(i)) prev = nums(i)
      }
    }
    true
  }
}
