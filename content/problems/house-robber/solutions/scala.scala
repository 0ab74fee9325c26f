object Solution {
  def rob(nums: Array[Int]): Int = {
    // (best without the latest house, best with it available)
    nums.foldLeft((0, 0)) { case ((prevPrev, prev), cash) => (prev, math.max(prev, prevPrev + cash)) }._2
  }
}
