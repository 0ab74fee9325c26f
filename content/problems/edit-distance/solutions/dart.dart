class Solution {
  int minDistance(String word1, String word2) {
    final n = word2.length;
    final row = List<int>.generate(n + 1, (j) => j);
    for (var i = 1; i <= word1.length; i++) {
      // diagonal holds the previous row's value at j - 1 before it is overwritten
      var diagonal = row[0];
      row[0] = i;
      for (var j = 1; j <= n; j++) {
        final above = row[j];
        if (word1[i - 1] == word2[j - 1]) {
          row[j] = diagonal;
        } else {
          row[j] = 1 + min(diagonal, min(above, row[j - 1]));
        }
        diagonal = above;
      }
    }
    return row[n];
  }
}
