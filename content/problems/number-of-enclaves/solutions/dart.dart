class Solution {
  int numEnclaves(List<List<int>> grid) {
    final rows = grid.length, cols = grid[0].length;
    const steps = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1],
    ];
    final reached = List.generate(rows, (_) => List.filled(cols, false));
    final queue = Queue<List<int>>();
    var land = 0;
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (grid[r][c] == 0) continue;
        land++;
        if (r == 0 || r == rows - 1 || c == 0 || c == cols - 1) {
          reached[r][c] = true;
          queue.add([r, c]);
        }
      }
    }

    var escaping = queue.length;
    while (queue.isNotEmpty) {
      final cell = queue.removeFirst();
      for (final s in steps) {
        final ny = cell[0] + s[0], nx = cell[1] + s[1];
        if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] == 1 && !reached[ny][nx]) {
          reached[ny][nx] = true;
          escaping++;
          queue.add([ny, nx]);
        }
      }
    }
    return land - escaping;
  }
}
