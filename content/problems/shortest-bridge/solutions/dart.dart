class Solution {
  static const _steps = [
    [1, 0],
    [-1, 0],
    [0, 1],
    [0, -1]
  ];

  int shortestBridge(List<List<int>> grid) {
    final n = grid.length;
    bool inside(int r, int c) => r >= 0 && r < n && c >= 0 && c < n;
    final startRow = grid.indexWhere((row) => row.contains(1));
    final start = [startRow, grid[startRow].indexOf(1)];
    grid[start[0]][start[1]] = 2;
    var frontier = [start];
    final stack = [start];
    while (stack.isNotEmpty) {
      // flood-fill the first island, marking it 2
      final cell = stack.removeLast();
      for (final s in _steps) {
        final nr = cell[0] + s[0], nc = cell[1] + s[1];
        if (inside(nr, nc) && grid[nr][nc] == 1) {
          grid[nr][nc] = 2;
          frontier.add([nr, nc]);
          stack.add([nr, nc]);
        }
      }
    }
    for (var filled = 0;; filled++) {
      final next = <List<int>>[];
      for (final cell in frontier) {
        for (final s in _steps) {
          final nr = cell[0] + s[0], nc = cell[1] + s[1];
          if (!inside(nr, nc)) continue;
          if (grid[nr][nc] == 1) return filled; // touched the second island
          if (grid[nr][nc] == 0) {
            grid[nr][nc] = 2;
            next.add([nr, nc]);
          }
        }
      }
      frontier = next;
    }
  }
}
