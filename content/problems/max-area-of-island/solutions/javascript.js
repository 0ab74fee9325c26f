/**
 * @param {number[][]} grid
 * @return {number}
 */
function maxAreaOfIsland(grid) {
  const rows = grid.length;
  const cols = grid[0].length;
  const seen = new Set();
  let best = 0;
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (grid[r][c] !== 1 || seen.has(r * cols + c)) continue;
      // Breadth-first over this island, counting its squares.
      let size = 0;
      const queue = [r * cols + c];
      seen.add(r * cols + c);
      for (let head = 0; head < queue.length; head++) {
        size++;
        const y = Math.floor(queue[head] / cols);
        const x = queue[head] % cols;
        for (const [ny, nx] of [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]]) {
          const key = ny * cols + nx;
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] === 1 && !seen.has(key)) {
            seen.add(key);
            queue.push(key);
          }
        }
      }
      best = Math.max(best, size);
    }
  }
  return best;
}
