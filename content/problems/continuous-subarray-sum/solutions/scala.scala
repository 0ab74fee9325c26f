object Solution {
  def checkSubarraySum(nums: Array[Int], k: Int): Boolean = {
    val first = mutable.HashMap(0 -> -1) // remainder -> earliest index whose running total left it; -1 is the empty start
    var remainder = 0
    for (j <- nums.indices) {
      remainder = (remainder + nums(j)) % k // never exceeds the true total, so no overflow
      first.get(remainder) match {
        case None => first(remainder) = j
        case Some(earlier) => if (j - earlier >= 2) return true // the totals differ by a multiple of k
      }
    }
    false
  }
}
