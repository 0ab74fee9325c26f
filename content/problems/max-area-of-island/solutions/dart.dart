class Solution {
  int maxAreaOfIsland(List<List<int>> grid) {
    final rows = grid.length, cols = grid[0].length;
    final visited = List.generate(rows, (_) => List<bool>.filled(cols, false));
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    var best = 0;
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (grid[r][c] != 1 || visited[r][c]) continue;
        visited[r][c] = true;
        final stack = <List<int>>[
          [r, c]
        ];
        var area = 0;
        // Squares are marked when pushed, so each one is counted exactly once.
        while (stack.isNotEmpty) {
          final cell = stack.removeLast();
          area++;
          for (final d in dirs) {
            final ny = cell[0] + d[0], nx = cell[1] + d[1];
            if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] == 1 && !visited[ny][nx]) {
              visited[ny][nx] = true;
              stack.add([ny, nx]);
            }
          }
        }
        if (area > best) best = area;
      }
    }
    return best;
  }
}
