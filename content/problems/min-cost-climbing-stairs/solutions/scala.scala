object Solution {
  def minCostClimbingStairs(cost: Array[Int]): Int = {
    // cheapest toll from positions i + 1 and i + 2 to the platform
    val (next1, next2) = cost.foldRight((0, 0)) { case (price, (n1, n2)) => (price + math.min(n1, n2), n1) }
    math.min(next1, next2) // begin on step 0 or on step 1
  }
}
