class NumMatrix {
  // _p[r][c] is the sum of the rectangle from (0, 0) to (r - 1, c - 1); row 0 and column 0 stay 0.
  final List<List<int>> _p;

  NumMatrix(List<List<int>> matrix)
      : _p = List.generate(matrix.length + 1, (_) => List<int>.filled(matrix[0].length + 1, 0)) {
    for (var r = 0; r < matrix.length; r++) {
      for (var c = 0; c < matrix[0].length; c++) {
        _p[r + 1][c + 1] = matrix[r][c] + _p[r][c + 1] + _p[r + 1][c] - _p[r][c];
      }
    }
  }

  // The anchored rectangle, minus the strip above and the strip to the left, plus their overlap.
  int sumRegion(int row1, int col1, int row2, int col2) =>
      _p[row2 + 1][col2 + 1] - _p[row1][col2 + 1] - _p[row2 + 1][col1] + _p[row1][col1];
}
