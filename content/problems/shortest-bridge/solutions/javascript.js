/**
 * @param {number[][]} grid
 * @return {number}
 */
function shortestBridge(grid) {
  const n = grid.length;
  const dirs = [[1, 0], [-1, 0], [0, 1], [0, -1]];
  // dist[r][c]: water squares filled to reach this square from the first island (-1 = not reached yet).
  const dist = grid.map((row) => row.map(() => -1));
  const queue = [];

  // Label the first island found by the scan; all its squares start the search at distance 0.
  outer: for (let r = 0; r < n; r++) {
    for (let c = 0; c < n; c++) {
      if (grid[r][c] !== 1) continue;
      const stack = [[r, c]];
      dist[r][c] = 0;
      while (stack.length > 0) {
        const [y, x] = stack.pop();
        queue.push([y, x]);
        for (const [dy, dx] of dirs) {
          const ny = y + dy;
          const nx = x + dx;
          if (ny >= 0 && ny < n && nx >= 0 && nx < n && grid[ny][nx] === 1 && dist[ny][nx] === -1) {
            dist[ny][nx] = 0;
            stack.push([ny, nx]);
          }
        }
      }
      break outer;
    }
  }

  for (let head = 0; head < queue.length; head++) {
    const [y, x] = queue[head];
    for (const [dy, dx] of dirs) {
      const ny = y + dy;
      const nx = x + dx;
      if (ny < 0 || ny >= n || nx < 0 || nx >= n || dist[ny][nx] !== -1) continue;
      // Land not yet reached belongs to the second island.
      if (grid[ny][nx] === 1) return dist[y][x];
      dist[ny][nx] = dist[y][x] + 1;
      queue.push([ny, nx]);
    }
  }
  return -1;
}
