class Solution {
  bool isInterleave(String s1, String s2, String s3) {
    final m = s1.length, n = s2.length;
    if (m + n != s3.length) return false;
    final ok = List<bool>.filled(n + 1, false);
    for (var i = 0; i <= m; i++) {
      for (var j = 0; j <= n; j++) {
        if (i == 0 && j == 0) {
          ok[0] = true;
          continue;
        }
        final c = s3[i + j - 1];
        // ok[j] still holds row i - 1; ok[j - 1] is already row i
        ok[j] = (i > 0 && ok[j] && s1[i - 1] == c) || (j > 0 && ok[j - 1] && s2[j - 1] == c);
      }
    }
    return ok[n];
  }
}
