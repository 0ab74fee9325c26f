/**
 * @param {string[][]} board
 * @return {void}
 */
function solve(board) {
  const rows = board.length;
  const cols = board[0].length;
  const safe = board.map((row) => row.map(() => false));

  const keep = (r, c) => {
    const stack = [[r, c]];
    while (stack.length > 0) {
      const [y, x] = stack.pop();
      if (y < 0 || y >= rows || x < 0 || x >= cols || safe[y][x] || board[y][x] !== "O") continue;
      safe[y][x] = true;
      stack.push([y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]);
    }
  };

  // Only regions connected to the border can escape capture.
  for (let r = 0; r < rows; r++) {
    keep(r, 0);
    keep(r, cols - 1);
  }
  for (let c = 0; c < cols; c++) {
    keep(0, c);
    keep(rows - 1, c);
  }
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      if (board[r][c] === "O" && !safe[r][c]) board[r][c] = "X";
    }
  }
}
