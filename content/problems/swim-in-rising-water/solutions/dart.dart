class Solution {
  // Cover the squares in height order and merge each with its covered neighbours; stop when the corners meet.
  int swimInWater(List<List<int>> grid) {
    final n = grid.length;
    final where = List.filled(n * n, 0);
    for (var r = 0; r < n; r++) {
      for (var c = 0; c < n; c++) {
        where[grid[r][c]] = r * n + c;
      }
    }
    final parent = List.generate(n * n, (i) => i);
    int find(int x) {
      while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
      }
      return x;
    }

    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1],
    ];
    for (var t = 0; t < n * n; t++) {
      final r = where[t] ~/ n, c = where[t] % n;
      for (final d in dirs) {
        final nr = r + d[0], nc = c + d[1];
        if (nr >= 0 && nr < n && nc >= 0 && nc < n && grid[nr][nc] < t) {
          parent[find(where[t])] = find(nr * n + nc);
        }
      }
      if (find(0) == find(n * n - 1)) return t;
    }
    return n * n - 1;
  }
}
