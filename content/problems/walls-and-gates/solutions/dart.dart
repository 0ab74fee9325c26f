class Solution {
  void wallsAndGates(List<List<int>> rooms) {
    const empty = 2147483647;
    final rows = rooms.length, cols = rooms[0].length;
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    final queue = Queue<List<int>>();
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (rooms[r][c] == 0) queue.add([r, c]);
      }
    }
    while (queue.isNotEmpty) {
      final cell = queue.removeFirst();
      final r = cell[0], c = cell[1];
      for (final d in dirs) {
        final nr = r + d[0], nc = c + d[1];
        // Only untouched rooms: a room's first number comes from its nearest gate.
        if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && rooms[nr][nc] == empty) {
          rooms[nr][nc] = rooms[r][c] + 1;
          queue.add([nr, nc]);
        }
      }
    }
  }
}
