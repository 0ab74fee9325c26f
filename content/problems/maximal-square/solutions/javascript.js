/**
 * @param {string[][]} matrix
 * @return {number}
 */
function maximalSquare(matrix) {
  const m = matrix.length;
  const n = matrix[0].length;
  // reach[i][j]: the side of the largest square of "1" cells whose top-left corner is (i, j).
  const reach = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(0));
  let bestSide = 0;
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      if (matrix[i][j] !== "1") continue;
      reach[i][j] = 1 + Math.min(reach[i + 1][j], reach[i][j + 1], reach[i + 1][j + 1]);
      bestSide = Math.max(bestSide, reach[i][j]);
    }
  }
  return bestSide * bestSide;
}
