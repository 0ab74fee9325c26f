/**
 * @param {number} n
 * @return {string[][]}
 */
function solveNQueens(n) {
  const solutions = [];
  const queenCol = new Array(n);
  // A new queen in (row, col) is safe if no earlier queen shares its column or a diagonal.
  const safe = (row, col) => {
    for (let r = 0; r < row; r++) {
      const c = queenCol[r];
      if (c === col || Math.abs(c - col) === row - r) return false;
    }
    return true;
  };
  const solve = (row) => {
    if (row === n) {
      solutions.push(queenCol.map((c) => ".".repeat(c) + "Q" + ".".repeat(n - c - 1)));
      return;
    }
    for (let col = 0; col < n; col++) {
      if (safe(row, col)) {
        queenCol[row] = col;
        solve(row + 1);
      }
    }
  };
  solve(0);
  return solutions;
}
