/**
 * @param {number[][]} grid
 * @return {number}
 */
function maxDistance(grid) {
  const n = grid.length;
  const big = 2 * n;
  // Two sweeps of dynamic programming: distance from land above/left, then from land below/right.
  const dist = grid.map((row) => row.map((cell) => (cell === 1 ? 0 : big)));
  for (let r = 0; r < n; r++) {
    for (let c = 0; c < n; c++) {
      if (r > 0) dist[r][c] = Math.min(dist[r][c], dist[r - 1][c] + 1);
      if (c > 0) dist[r][c] = Math.min(dist[r][c], dist[r][c - 1] + 1);
    }
  }
  let best = 0;
  for (let r = n - 1; r >= 0; r--) {
    for (let c = n - 1; c >= 0; c--) {
      if (r < n - 1) dist[r][c] = Math.min(dist[r][c], dist[r + 1][c] + 1);
      if (c < n - 1) dist[r][c] = Math.min(dist[r][c], dist[r][c + 1] + 1);
      best = Math.max(best, dist[r][c]);
    }
  }
  // 0: every square is land; at least big: no land anywhere.
  return best === 0 || best >= big ? -1 : best;
}
