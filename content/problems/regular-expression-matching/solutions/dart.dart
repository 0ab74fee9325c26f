class Solution {
  bool isMatch(String s, String p) {
    final m = s.length, n = p.length;
    // match[i][j]: p[j..] matches all of s[i..]
    final match = List.generate(m + 1, (_) => List<bool>.filled(n + 1, false));
    match[m][n] = true;
    for (var i = m; i >= 0; i--) {
      for (var j = n - 1; j >= 0; j--) {
        final first = i < m && (p[j] == s[i] || p[j] == '.');
        if (j + 1 < n && p[j + 1] == '*') {
          // the star piece matches nothing, or swallows s[i] and stays for more
          match[i][j] = match[i][j + 2] || (first && match[i + 1][j]);
        } else {
          match[i][j] = first && match[i + 1][j + 1];
        }
      }
    }
    return match[0][0];
  }
}
