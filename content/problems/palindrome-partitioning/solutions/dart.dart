class Solution {
  List<List<String>> partition(String s) {
    final n = s.length;
    // pal[i][j]: whether s[i..j] is a palindrome; row i + 1 is ready before row i
    final pal = List.generate(n, (_) => List<bool>.filled(n, false));
    for (var i = n - 1; i >= 0; i--) {
      for (var j = i; j < n; j++) {
        pal[i][j] = s[i] == s[j] && (j - i < 2 || pal[i + 1][j - 1]);
      }
    }

    final result = <List<String>>[];
    final pieces = <String>[];

    void cut(int start) {
      if (start == n) {
        result.add(List.of(pieces));
        return;
      }
      for (var end = start; end < n; end++) {
        if (!pal[start][end]) continue;
        pieces.add(s.substring(start, end + 1));
        cut(end + 1);
        pieces.removeLast();
      }
    }

    cut(0);
    return result;
  }
}
