object Solution {
  def canPartitionKSubsets(nums: Array[Int], k: Int): Boolean = {
    val total = nums.sum
    if (total % k != 0 || nums.max > total / k) return false
    val target = total / k
    val n = nums.length
    val full = (1 << n) - 1
    val memo = mutable.HashMap[Int, Boolean]()

    // openSum is forced by mask: the used cards' sum modulo target.
    def solve(mask: Int, openSum: Int): Boolean =
      if (mask == full) true
      else memo.getOrElseUpdate(mask, (0 until n).exists { i =>
        (mask & (1 << i)) == 0 && openSum + nums(i) <= target &&
          solve(mask | (1 << i), (openSum + nums(i)) % target)
      })

    solve(0, 0)
  }
}
