class Solution {
  int bestClosingTime(String customers) {
    // score is the penalty of closing after hour i, minus the penalty of closing at once.
    var score = 0, best = 0, bestHour = 0;
    for (var i = 0; i < customers.length; i++) {
      score += customers[i] == 'Y' ? -1 : 1;
      if (score < best) { // strictly less: the earliest tie stays
        best = score;
        bestHour = i + 1;
      }
    }
    return bestHour;
  }
}
