object Solution {
  def bestClosingTime(customers: String): Int = {
    // score is the penalty of closing after hour i, minus the penalty of closing at once.
    var score = 0
    var best = 0
    var bestHour = 0
    for (i <- customers.indices) {
      score += (if (customers(i) == 'Y') -1 else 1)
      if (score < best) { // strictly less: the earliest tie stays
        best = score
        bestHour = i + 1
      }
    }
    bestHour
  }
}
