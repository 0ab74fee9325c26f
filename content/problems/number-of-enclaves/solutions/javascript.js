/**
 * @param {number[][]} grid
 * @return {number}
 */
function numEnclaves(grid) {
  const rows = grid.length;
  const cols = grid[0].length;
  const seen = grid.map((row) => row.map(() => false));
  let enclosed = 0;
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (grid[r][c] !== 1 || seen[r][c]) continue;
      // Measure this land group and whether it touches the border.
      let size = 0;
      let escapes = false;
      seen[r][c] = true;
      const stack = [[r, c]];
      while (stack.length > 0) {
        const [y, x] = stack.pop();
        size++;
        if (y === 0 || y === rows - 1 || x === 0 || x === cols - 1) escapes = true;
        for (const [ny, nx] of [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]]) {
          if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] === 1 && !seen[ny][nx]) {
            seen[ny][nx] = true;
            stack.push([ny, nx]);
          }
        }
      }
      if (!escapes) enclosed += size;
    }
  }
  return enclosed;
}
