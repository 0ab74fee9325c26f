object Solution {
  def lastStoneWeightII(stones: Array[Int]): Int = {
    val total = stones.sum
    val half = total / 2 // the lighter side weighs at most this
    val can = new Array[Boolean](half + 1)
    can(0) = true
    for (w <- stones; s <- half to w by -1) {
      // downwards, so each stone is used at most once
      if (can(s - w)) can(s) = true
    }
    total - 2 * can.lastIndexOf(true)
  }
}
