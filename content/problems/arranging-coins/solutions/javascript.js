/**
 * @param {number} n
 * @return {number}
 */
function arrangeCoins(n) {
  // Rows needed never exceed 65536 for n < 2^31, which keeps k * (k + 1) / 2 exact.
  let low = 1;
  let high = Math.min(n, 65536);
  let rows = 1;
  while (low <= high) {
    const k = Math.floor((low + high) / 2);
    if ((k * (k + 1)) / 2 <= n) {
      rows = k;
      low = k + 1;
    } else {
      high = k - 1;
    }
  }
  return rows;
}
