class Solution {
  int uniquePathsWithObstacles(List<List<int>> obstacleGrid) {
    final n = obstacleGrid[0].length;
    final row = List<int>.filled(n, 0);
    row[0] = 1; // one way to stand on the start, cleared below if it is blocked
    for (final cells in obstacleGrid) {
      for (var c = 0; c < n; c++) {
        if (cells[c] == 1) {
          row[c] = 0; // no route passes a pallet
        } else if (c > 0) {
          // native ints wrap at 64 bits; only cells cut off from the goal can wrap
          row[c] += row[c - 1];
        }
      }
    }
    return row[n - 1];
  }
}
