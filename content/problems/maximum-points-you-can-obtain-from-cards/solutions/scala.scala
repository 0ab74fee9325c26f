object Solution {
  def maxScore(cardPoints: Array[Int], k: Int): Int = {
    val n = cardPoints.length
    var total = 0
    for (i <- 0 until k) total += cardPoints(i)
    var best = total
    for (i <- 1 to k) {
      // give back the last front card, take one more from the back
      total += cardPoints(n - i) - cardPoints(k - i)
      best = math.max(best, total)
    }
    best
  }
}
