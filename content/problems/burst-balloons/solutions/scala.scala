object Solution {
  def maxCoins(nums: Array[Int]): Int = {
    val values = 1 +: nums :+ 1
    val m = values.length
    // best(l)(r): most coins from popping everything strictly between l and r, which both stay
    val best = Array.ofDim[Int](m, m)
    for (gap <- 2 until m; left <- 0 until m - gap) {
      val right = left + gap
      val edge = values(left) * values(right)
      // k is popped last in the range, so its neighbours are then left and right
      best(left)(right) = (left + 1 until right).map(k => best(left)(k) + edge * values(k) + best(k)(right)).max
    }
    best(0)(m - 1)
  }
}
