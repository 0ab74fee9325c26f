/**
 * @param {number[][]} obstacleGrid
 * @return {number}
 */
function uniquePathsWithObstacles(obstacleGrid) {
  const m = obstacleGrid.length;
  const n = obstacleGrid[0].length;
  // ways[i][j]: paths from cell (i, j) to the goal, filled from the goal backwards.
  const ways = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(0));
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      if (obstacleGrid[i][j] === 1) continue;
      ways[i][j] = i === m - 1 && j === n - 1 ? 1 : ways[i + 1][j] + ways[i][j + 1];
    }
  }
  return ways[0][0];
}
