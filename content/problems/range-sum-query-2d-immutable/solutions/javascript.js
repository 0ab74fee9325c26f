class NumMatrix {
  /** @param {number[][]} matrix */
  constructor(matrix) {
    // sums[r][c] is the total of the rectangle above row r and left of column c; each row adds its running sum.
    const rows = matrix.length;
    const cols = matrix[0].length;
    this.sums = Array.from({ length: rows + 1 }, () => new Array(cols + 1).fill(0));
    for (let r = 0; r < rows; r++) {
      let rowSoFar = 0;
      for (let c = 0; c < cols; c++) {
        rowSoFar += matrix[r][c];
        this.sums[r + 1][c + 1] = this.sums[r][c + 1] + rowSoFar;
      }
    }
  }

  /**
   * @param {number} row1
   * @param {number} col1
   * @param {number} row2
   * @param {number} col2
   * @return {number}
   */
  sumRegion(row1, col1, row2, col2) {
    const s = this.sums;
    return s[row2 + 1][col2 + 1] - s[row1][col2 + 1] - s[row2 + 1][col1] + s[row1][col1];
  }
}
