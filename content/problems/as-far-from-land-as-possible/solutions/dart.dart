class Solution {
  int maxDistance(List<List<int>> grid) {
    final n = grid.length;
    final seen = [
      for (final row in grid) [for (final cell in row) cell == 1]
    ];
    var ring = <List<int>>[
      for (var r = 0; r < n; r++)
        for (var c = 0; c < n; c++)
          if (grid[r][c] == 1) [r, c]
    ];
    if (ring.isEmpty || ring.length == n * n) return -1; // no land, or no water
    const steps = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    var rounds = -1;
    while (ring.isNotEmpty) {
      rounds++; // every square of this ring is `rounds` steps from land
      final next = <List<int>>[];
      for (final cell in ring) {
        for (final s in steps) {
          final nr = cell[0] + s[0], nc = cell[1] + s[1];
          if (nr >= 0 && nr < n && nc >= 0 && nc < n && !seen[nr][nc]) {
            seen[nr][nc] = true;
            next.add([nr, nc]);
          }
        }
      }
      ring = next;
    }
    return rounds;
  }
}
