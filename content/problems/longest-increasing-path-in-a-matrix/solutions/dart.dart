class Solution {
  int longestIncreasingPath(List<List<int>> matrix) {
    final m = matrix.length, n = matrix[0].length;
    const dirs = [[1, 0], [-1, 0], [0, 1], [0, -1]];
    bool inside(int r, int c) => r >= 0 && r < m && c >= 0 && c < n;

    // lower[r][c]: strictly lower side neighbours not yet peeled
    final lower = List.generate(m, (_) => List.filled(n, 0));
    var layer = <List<int>>[];
    for (var r = 0; r < m; r++) {
      for (var c = 0; c < n; c++) {
        for (final d in dirs) {
          final a = r + d[0], b = c + d[1];
          if (inside(a, b) && matrix[a][b] < matrix[r][c]) lower[r][c]++;
        }
        if (lower[r][c] == 0) layer.add([r, c]);
      }
    }

    var layers = 0;
    while (layer.isNotEmpty) {
      layers++;
      final next = <List<int>>[];
      for (final cell in layer) {
        final r = cell[0], c = cell[1];
        for (final d in dirs) {
          final a = r + d[0], b = c + d[1];
          if (inside(a, b) && matrix[a][b] > matrix[r][c]) {
            lower[a][b]--;
            if (lower[a][b] == 0) next.add([a, b]);
          }
        }
      }
      layer = next;
    }
    return layers;
  }
}
