class Solution {
  int maximalSquare(List<List<String>> matrix) {
    final n = matrix[0].length;
    // side[j + 1]: largest square ending at column j of the current row; side[0] stays 0 as padding
    final side = List<int>.filled(n + 1, 0);
    var best = 0;
    for (final row in matrix) {
      var diagonal = 0;
      for (var j = 0; j < n; j++) {
        final above = side[j + 1];
        side[j + 1] = row[j] == '1' ? 1 + min(diagonal, min(above, side[j])) : 0;
        best = max(best, side[j + 1]);
        diagonal = above;
      }
    }
    return best * best;
  }
}
