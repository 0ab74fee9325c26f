/**
 * @param {number} n
 * @return {number[][]}
 */
function generateMatrix(n) {
  const grid = Array.from({ length: n }, () => new Array(n).fill(0));
  let value = 1;
  // Fill one ring at a time, from the outside in.
  for (let lo = 0, hi = n - 1; lo <= hi; lo++, hi--) {
    if (lo === hi) {
      grid[lo][lo] = value;
      break;
    }
    for (let c = lo; c < hi; c++) grid[lo][c] = value++;
    for (let r = lo; r < hi; r++) grid[r][hi] = value++;
    for (let c = hi; c > lo; c--) grid[hi][c] = value++;
    for (let r = hi; r > lo; r--) grid[r][lo] = value++;
  }
  return grid;
}
