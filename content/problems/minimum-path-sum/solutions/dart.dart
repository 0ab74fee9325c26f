import 'dart:math';

class Solution {
  int minPathSum(List<List<int>> grid) {
    final n = grid[0].length;
    // a large finite sentinel: a first-row cell only ever takes its left neighbour
    final best = List<int>.filled(n, 1 << 60);
    best[0] = 0; // nothing paid before the start
    for (final row in grid) {
      best[0] += row[0]; // the first column is only reached from above
      for (var c = 1; c < n; c++) {
        // best[c] is still the cell above; best[c - 1] is the new cell to the left
        best[c] = row[c] + min(best[c], best[c - 1]);
      }
    }
    return best[n - 1];
  }
}
