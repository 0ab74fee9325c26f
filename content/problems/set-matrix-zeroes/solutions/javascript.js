/**
 * @param {number[][]} matrix
 * @return {void}
 */
function setZeroes(matrix) {
  // Record which rows and columns hold a zero first, then clear them, so new zeros never spread.
  const zeroRows = new Set();
  const zeroCols = new Set();
  matrix.forEach((row, r) =>
    row.forEach((value, c) => {
      if (value === 0) {
        zeroRows.add(r);
        zeroCols.add(c);
      }
    }),
  );
  matrix.forEach((row, r) => {
    for (let c = 0; c < row.length; c++) {
      if (zeroRows.has(r) || zeroCols.has(c)) row[c] = 0;
    }
  });
}
