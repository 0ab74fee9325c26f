class Solution {
  int maxProduct(String s) {
    final n = s.length;
    var best = 0;
    for (var mask = 1; mask < (1 << n) - 1; mask++) { // the full mask leaves nothing for the second friend
      final picked = <String>[];
      final rest = <String>[];
      for (var i = 0; i < n; i++) {
        (mask >> i & 1 == 1 ? picked : rest).add(s[i]);
      }
      if (picked.join() == picked.reversed.join()) {
        best = max(best, picked.length * _longestPalindrome(rest));
      }
    }
    return best;
  }

  // Longest palindromic subsequence of t: dp[i][j] covers t[i..j], built from shorter stretches.
  int _longestPalindrome(List<String> t) {
    final m = t.length;
    final dp = List.generate(m, (_) => List.filled(m, 0));
    for (var i = m - 1; i >= 0; i--) {
      dp[i][i] = 1;
      for (var j = i + 1; j < m; j++) {
        dp[i][j] = t[i] == t[j]
            ? dp[i + 1][j - 1] + 2 // both ends wrap the middle
            : max(dp[i + 1][j], dp[i][j - 1]);
      }
    }
    return dp[0][m - 1];
  }
}
