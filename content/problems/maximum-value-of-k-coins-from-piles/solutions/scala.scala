object Solution {
  def maxValueOfCoins(piles: List[List[Int]], k: Int): Int = {
    // best(c): most value from the stacks so far with c coins taken
    val best = new Array[Int](k + 1)
    for (pile <- piles) {
      val coins = pile.toArray
      // downwards, so best(c - t) does not yet include this stack
      for (c <- k to 1 by -1) {
        var top = 0
        for (t <- 1 to math.min(c, coins.length)) {
          top += coins(t - 1) // value of the top t coins
          best(c) = math.max(best(c), best(c - t) + top)
        }
      }
    }
    best(k)
  }
}
