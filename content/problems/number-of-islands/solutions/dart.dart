class Solution {
  int numIslands(List<List<String>> grid) {
    final rows = grid.length, cols = grid[0].length;
    final seen = List.generate(rows, (_) => List<bool>.filled(cols, false));
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    var islands = 0;
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (grid[r][c] != '1' || seen[r][c]) continue;
        islands++;
        seen[r][c] = true;
        final stack = <List<int>>[
          [r, c]
        ];
        while (stack.isNotEmpty) {
          final cell = stack.removeLast();
          for (final d in dirs) {
            final ny = cell[0] + d[0], nx = cell[1] + d[1];
            if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] == '1' && !seen[ny][nx]) {
              seen[ny][nx] = true;
              stack.add([ny, nx]);
            }
          }
        }
      }
    }
    return islands;
  }
}
