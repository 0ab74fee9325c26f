class Solution {
  int closedIsland(List<List<int>> grid) {
    final rows = grid.length, cols = grid[0].length;
    const steps = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1],
    ];

    void sink(int r, int c) {
      grid[r][c] = 1;
      final stack = <List<int>>[
        [r, c]
      ];
      while (stack.isNotEmpty) {
        final cell = stack.removeLast();
        for (final s in steps) {
          final ny = cell[0] + s[0], nx = cell[1] + s[1];
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] == 0) {
            grid[ny][nx] = 1;
            stack.add([ny, nx]);
          }
        }
      }
    }

    // Islands touching the border are not closed: remove them.
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        final border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1;
        if (border && grid[r][c] == 0) sink(r, c);
      }
    }
    var closed = 0;
    for (var r = 1; r < rows - 1; r++) {
      for (var c = 1; c < cols - 1; c++) {
        if (grid[r][c] == 0) {
          closed++;
          sink(r, c);
        }
      }
    }
    return closed;
  }
}
