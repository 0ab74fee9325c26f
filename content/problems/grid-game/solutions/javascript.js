/**
 * @param {number[][]} grid
 * @return {number}
 */
function gridGame(grid) {
  const n = grid[0].length;
  const topSuffix = new Array(n + 1).fill(0);
  const bottomPrefix = new Array(n + 1).fill(0);
  for (let c = n - 1; c >= 0; c--) topSuffix[c] = topSuffix[c + 1] + grid[0][c];
  for (let c = 0; c < n; c++) bottomPrefix[c + 1] = bottomPrefix[c] + grid[1][c];
  let answer = Infinity;
  for (let turn = 0; turn < n; turn++) {
    const leftForSecond = Math.max(topSuffix[turn + 1], bottomPrefix[turn]);
    answer = Math.min(answer, leftForSecond);
  }
  return answer;
}
