/**
 * @param {number[][]} grid
 * @return {number}
 */
function swimInWater(grid) {
  const n = grid.length;
  // Raise the water one level at a time and join each newly covered square to covered neighbours;
  // the answer is the first level at which the two corners belong to the same group.
  const where = new Array(n * n);
  for (let r = 0; r < n; r++) for (let c = 0; c < n; c++) where[grid[r][c]] = [r, c];
  const parent = Array.from({ length: n * n }, (_, i) => i);
  const find = (x) => {
    while (parent[x] !== x) {
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  };
  for (let t = 0; t < n * n; t++) {
    const [r, c] = where[t];
    for (const [nr, nc] of [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]]) {
      if (nr >= 0 && nr < n && nc >= 0 && nc < n && grid[nr][nc] <= t) {
        parent[find(r * n + c)] = find(nr * n + nc);
      }
    }
    if (find(0) === find(n * n - 1)) return t;
  }
  return n * n - 1;
}
