class Solution {
  int shortestPathBinaryMatrix(List<List<int>> grid) {
    final n = grid.length;
    if (grid[0][0] == 1 || grid[n - 1][n - 1] == 1) return -1;
    final seen = List.generate(n, (_) => List.filled(n, false));
    seen[0][0] = true;
    var ring = [
      [0, 0]
    ];
    for (var squares = 1; ring.isNotEmpty; squares++) {
      final next = <List<int>>[];
      for (final cell in ring) {
        final r = cell[0], c = cell[1];
        if (r == n - 1 && c == n - 1) return squares;
        for (var nr = max(r - 1, 0); nr <= min(r + 1, n - 1); nr++) {
          for (var nc = max(c - 1, 0); nc <= min(c + 1, n - 1); nc++) {
            if (grid[nr][nc] == 0 && !seen[nr][nc]) {
              seen[nr][nc] = true; // mark when queued, so no square joins twice
              next.add([nr, nc]);
            }
          }
        }
      }
      ring = next;
    }
    return -1;
  }
}
