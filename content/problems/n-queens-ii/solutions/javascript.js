/**
 * @param {number} n
 * @return {number}
 */
function totalNQueens(n) {
  const cols = new Array(n).fill(false);
  const diagonals = new Array(2 * n).fill(false); // row - col + n
  const antiDiagonals = new Array(2 * n).fill(false); // row + col
  const place = (row) => {
    if (row === n) return 1;
    let ways = 0;
    for (let col = 0; col < n; col++) {
      if (cols[col] || diagonals[row - col + n] || antiDiagonals[row + col]) continue;
      cols[col] = diagonals[row - col + n] = antiDiagonals[row + col] = true;
      ways += place(row + 1);
      cols[col] = diagonals[row - col + n] = antiDiagonals[row + col] = false;
    }
    return ways;
  };
  return place(0);
}
