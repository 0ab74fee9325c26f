class Solution {
  List<List<int>> pacificAtlantic(List<List<int>> heights) {
    final rows = heights.length, cols = heights[0].length;
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];

    List<List<bool>> climb(List<List<int>> starts) {
      final reached = List.generate(rows, (_) => List<bool>.filled(cols, false));
      for (final s in starts) {
        reached[s[0]][s[1]] = true;
      }
      final queue = Queue<List<int>>.from(starts);
      while (queue.isNotEmpty) {
        final cell = queue.removeFirst();
        final r = cell[0], c = cell[1];
        for (final d in dirs) {
          final nr = r + d[0], nc = c + d[1];
          // Against the flow: only squares at least as high can drain into (r, c).
          if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && !reached[nr][nc] && heights[nr][nc] >= heights[r][c]) {
            reached[nr][nc] = true;
            queue.addLast([nr, nc]);
          }
        }
      }
      return reached;
    }

    final pacific = climb([
      for (var c = 0; c < cols; c++) [0, c],
      for (var r = 1; r < rows; r++) [r, 0],
    ]);
    final atlantic = climb([
      for (var c = 0; c < cols; c++) [rows - 1, c],
      for (var r = 0; r < rows - 1; r++) [r, cols - 1],
    ]);
    return [
      for (var r = 0; r < rows; r++)
        for (var c = 0; c < cols; c++)
          if (pacific[r][c] && atlantic[r][c]) [r, c],
    ];
  }
}
