/**
 * @param {number[][]} matrix
 * @return {number}
 */
function longestIncreasingPath(matrix) {
  const m = matrix.length;
  const n = matrix[0].length;
  const steps = [[1, 0], [-1, 0], [0, 1], [0, -1]];
  // Topological peeling: cells with no lower neighbour start paths; removing a layer at a time, the
  // number of layers is the length of the longest climb.
  const lowerCount = Array.from({ length: m }, () => new Array(n).fill(0));
  let layer = [];
  for (let i = 0; i < m; i++) {
    for (let j = 0; j < n; j++) {
      for (const [di, dj] of steps) {
        const a = i + di;
        const b = j + dj;
        if (a >= 0 && a < m && b >= 0 && b < n && matrix[a][b] < matrix[i][j]) lowerCount[i][j]++;
      }
      if (lowerCount[i][j] === 0) layer.push([i, j]);
    }
  }
  let layers = 0;
  while (layer.length > 0) {
    layers++;
    const next = [];
    for (const [i, j] of layer) {
      for (const [di, dj] of steps) {
        const a = i + di;
        const b = j + dj;
        if (a >= 0 && a < m && b >= 0 && b < n && matrix[a][b] > matrix[i][j] && --lowerCount[a][b] === 0) {
          next.push([a, b]);
        }
      }
    }
    layer = next;
  }
  return layers;
}
