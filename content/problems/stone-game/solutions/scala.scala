object Solution {
  // even piles and an odd total: the first player can always take every pile of one index parity
  def stoneGame(piles: Array[Int]): Boolean = true
}
