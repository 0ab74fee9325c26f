class Solution {
  List<List<int>> shiftGrid(List<List<int>> grid, int k) {
    final m = grid.length, n = grid[0].length, total = m * n;
    final result = List.generate(m, (_) => List.filled(n, 0));
    for (var r = 0; r < m; r++) {
      for (var c = 0; c < n; c++) {
        final q = (r * n + c + k) % total;
        result[q ~/ n][q % n] = grid[r][c];
      }
    }
    return result;
  }
}
