class DetectSquares {
  final Map<int, Map<int, int>> _columns = {}; // x -> y -> number of dots at (x, y)

  DetectSquares();

  void add(List<int> point) {
    final column = _columns.putIfAbsent(point[0], () => <int, int>{});
    column[point[1]] = (column[point[1]] ?? 0) + 1;
  }

  int count(List<int> point) {
    final x = point[0], y = point[1];
    final column = _columns[x];
    if (column == null) return 0;
    var total = 0;
    // The stored corner above or below the query fixes the side; try it to the left and to the right.
    column.forEach((ny, c) {
      final d = ny - y;
      if (d == 0) return;
      for (final nx in [x - d, x + d]) {
        final other = _columns[nx];
        if (other == null) continue;
        total += c * (other[y] ?? 0) * (other[ny] ?? 0);
      }
    });
    return total;
  }
}
