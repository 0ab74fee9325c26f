/**
 * @param {number} n
 * @return {number}
 */
function numTrees(n) {
  // The counts are the Catalan numbers: C(0) = 1 and C(m + 1) = C(m) * 2(2m + 1) / (m + 2).
  // For n <= 19 every intermediate product stays far below 2^53, so the division is exact.
  let catalan = 1;
  for (let m = 0; m < n; m++) catalan = (catalan * 2 * (2 * m + 1)) / (m + 2);
  return catalan;
}
