/**
 * @param {number[][]} grid
 * @param {number} k
 * @return {number[][]}
 */
function shiftGrid(grid, k) {
  const m = grid.length;
  const n = grid[0].length;
  const total = m * n;
  const result = Array.from({ length: m }, () => new Array(n));
  for (let i = 0; i < total; i++) {
    // The element at position i (counted row by row) ends up at position i + k, wrapping round.
    const target = (i + k) % total;
    result[Math.floor(target / n)][target % n] = grid[Math.floor(i / n)][i % n];
  }
  return result;
}
