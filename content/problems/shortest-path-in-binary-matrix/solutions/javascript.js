/**
 * @param {number[][]} grid
 * @return {number}
 */
function shortestPathBinaryMatrix(grid) {
  const n = grid.length;
  if (grid[0][0] !== 0) return -1;
  const visited = grid.map((row) => row.map(() => false));
  visited[0][0] = true;
  let level = [[0, 0]];
  // Breadth-first, one level per path length.
  for (let pathLength = 1; level.length > 0; pathLength++) {
    const next = [];
    for (const [r, c] of level) {
      if (r === n - 1 && c === n - 1) return pathLength;
      for (let dr = -1; dr <= 1; dr++) {
        for (let dc = -1; dc <= 1; dc++) {
          const nr = r + dr;
          const nc = c + dc;
          if (nr < 0 || nr >= n || nc < 0 || nc >= n) continue;
          if (grid[nr][nc] === 0 && !visited[nr][nc]) {
            visited[nr][nc] = true;
            next.push([nr, nc]);
          }
        }
      }
    }
    level = next;
  }
  return -1;
}
