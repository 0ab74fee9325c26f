/**
 * @param {number[][]} grid
 * @return {number}
 */
function minPathSum(grid) {
  const m = grid.length;
  const n = grid[0].length;
  // cost[i][j]: the cheapest path from (i, j) to the bottom-right cell, filled from the goal backwards.
  const cost = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(Infinity));
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      const onward = i === m - 1 && j === n - 1 ? 0 : Math.min(cost[i + 1][j], cost[i][j + 1]);
      cost[i][j] = grid[i][j] + onward;
    }
  }
  return cost[0][0];
}
