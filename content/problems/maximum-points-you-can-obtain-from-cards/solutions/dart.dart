class Solution {
  int maxScore(List<int> cardPoints, int k) {
    final n = cardPoints.length;
    var total = 0;
    for (var i = 0; i < k; i++) {
      total += cardPoints[i];
    }
    var best = total;
    for (var i = 1; i <= k; i++) {
      // give back the last front card, take one more from the back
      total += cardPoints[n - i] - cardPoints[k - i];
      best = max(best, total);
    }
    return best;
  }
}
