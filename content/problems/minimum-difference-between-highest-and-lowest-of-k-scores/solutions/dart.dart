class Solution {
  int minimumDifference(List<int> nums, int k) {
    final scores = [...nums]..sort();
    var best = scores[k - 1] - scores[0];
    // The window scores[i .. i + k - 1] is the tightest team whose lowest score is scores[i].
    for (var i = 1; i + k <= scores.length; i++) {
      best = min(best, scores[i + k - 1] - scores[i]);
    }
    return best;
  }
}
