class Solution {
  int countSubIslands(List<List<int>> grid1, List<List<int>> grid2) {
    final rows = grid2.length, cols = grid2[0].length;
    final seen = List.generate(rows, (_) => List<bool>.filled(cols, false));
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    var count = 0;
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (grid2[r][c] != 1 || seen[r][c]) continue;
        var covered = true;
        seen[r][c] = true;
        final stack = <List<int>>[
          [r, c]
        ];
        // Keep walking after a miss, so the rest of the island is marked too.
        while (stack.isNotEmpty) {
          final cell = stack.removeLast();
          if (grid1[cell[0]][cell[1]] == 0) covered = false;
          for (final d in dirs) {
            final ny = cell[0] + d[0], nx = cell[1] + d[1];
            if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid2[ny][nx] == 1 && !seen[ny][nx]) {
              seen[ny][nx] = true;
              stack.add([ny, nx]);
            }
          }
        }
        if (covered) count++;
      }
    }
    return count;
  }
}
