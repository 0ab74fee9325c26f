/**
 * @param {number[][]} grid
 * @return {number}
 */
function closedIsland(grid) {
  const rows = grid.length;
  const cols = grid[0].length;
  const land = grid.map((row) => row.map((cell) => cell === 0));
  const flood = (r, c) => {
    const stack = [[r, c]];
    land[r][c] = false;
    while (stack.length > 0) {
      const [y, x] = stack.pop();
      for (const [ny, nx] of [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]]) {
        if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && land[ny][nx]) {
          land[ny][nx] = false;
          stack.push([ny, nx]);
        }
      }
    }
  };
  // First sink every island that reaches the border; whatever land is left is closed.
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      const onBorder = r === 0 || r === rows - 1 || c === 0 || c === cols - 1;
      if (onBorder && land[r][c]) flood(r, c);
    }
  }
  let count = 0;
  for (let r = 1; r < rows - 1; r++) {
    for (let c = 1; c < cols - 1; c++) {
      if (land[r][c]) {
        count++;
        flood(r, c);
      }
    }
  }
  return count;
}
