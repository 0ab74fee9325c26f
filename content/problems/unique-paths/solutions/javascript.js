/**
 * @param {number} m
 * @param {number} n
 * @return {number}
 */
function uniquePaths(m, n) {
  // A path is m + n - 2 moves, m - 1 of them down and n - 1 right: C(m + n - 2, m - 1) = C(m + n - 2, n - 1).
  // Built up one factor at a time with the smaller count k: after step i the value is C(moves - k + i, i),
  // a whole number, so each division is exact.
  const moves = m + n - 2;
  const k = Math.min(m, n) - 1;
  let paths = 1;
  for (let i = 1; i <= k; i++) {
    paths = (paths * (moves - k + i)) / i;
  }
  return paths;
}
