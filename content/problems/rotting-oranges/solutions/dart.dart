class Solution {
  int orangesRotting(List<List<int>> grid) {
    final rows = grid.length, cols = grid[0].length;
    final state = [for (final row in grid) List<int>.of(row)]; // leave the caller's grid untouched
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    var level = <List<int>>[];
    var fresh = 0;
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (state[r][c] == 2) {
          level.add([r, c]);
        } else if (state[r][c] == 1) {
          fresh++;
        }
      }
    }
    var minutes = 0;
    while (level.isNotEmpty && fresh > 0) {
      // Everything in this level rotted in the same minute.
      final next = <List<int>>[];
      for (final cell in level) {
        for (final d in dirs) {
          final nr = cell[0] + d[0], nc = cell[1] + d[1];
          if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && state[nr][nc] == 1) {
            state[nr][nc] = 2;
            fresh--;
            next.add([nr, nc]);
          }
        }
      }
      level = next;
      minutes++;
    }
    return fresh == 0 ? minutes : -1;
  }
}
