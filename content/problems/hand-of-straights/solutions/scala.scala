object Solution {
  def isNStraightHand(hand: Array[Int], groupSize: Int): Boolean = {
    if (hand.length % groupSize != 0) return false
    val count = mutable.HashMap[Int, Int]()
    for (card <- hand) count(card) = count.getOrElse(card, 0) + 1
    for (value <- count.keys.toArray.sorted) {
      val runs = count(value)
      if (runs > 0) {
        // every copy left of the smallest value must open its own run
        for (card <- value until value + groupSize) {
          val have = count.getOrElse(card, 0)
          if (have < runs) return false
          count(card) = have - runs
        }
      }
    }
    true
  }
}
