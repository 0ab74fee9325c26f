/**
 * @param {number[][]} grid
 * @return {number}
 */
function orangesRotting(grid) {
  const rows = grid.length;
  const cols = grid[0].length;
  // Multi-source breadth-first search: minute[r][c] is when that orange rots.
  const minute = grid.map((row) => row.map(() => -1));
  const queue = [];
  let fresh = 0;
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (grid[r][c] === 2) {
        minute[r][c] = 0;
        queue.push([r, c]);
      } else if (grid[r][c] === 1) {
        fresh++;
      }
    }
  }
  let last = 0;
  for (let head = 0; head < queue.length; head++) {
    const [r, c] = queue[head];
    for (const [nr, nc] of [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]]) {
      if (nr < 0 || nr >= rows || nc < 0 || nc >= cols) continue;
      if (grid[nr][nc] !== 1 || minute[nr][nc] !== -1) continue;
      minute[nr][nc] = minute[r][c] + 1;
      last = minute[nr][nc];
      fresh--;
      queue.push([nr, nc]);
    }
  }
  return fresh === 0 ? last : -1;
}
