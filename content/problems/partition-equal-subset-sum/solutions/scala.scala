object Solution {
  def canPartition(nums: Array[Int]): Boolean = {
    val total = nums.sum
    if (total % 2 != 0) return false
    val target = total / 2
    val reachable = Array.fill(target + 1)(false) // some group seen so far sums to s
    reachable(0) = true
    for (x <- nums; s <- target to x by -1 if reachable(s - x)) {
      reachable(s) = true // downwards, so x is used at most once
    }
    reachable(target)
  }
}
