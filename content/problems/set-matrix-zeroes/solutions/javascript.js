/**
 * @param {number[][]} matrix
 * @return {void}
 */
function setZeroes(matrix) {
  const rows = matrix.length;
  const cols = matrix[0].length;
  // Marks live in the matrix: matrix[r][0] = 0 marks row r, matrix[0][c] = 0 marks column c.
  // Cell (0, 0) can only mark row 0, so one flag remembers whether column 0 must be cleared.
  let clearFirstColumn = false;
  for (let r = 0; r < rows; r++) {
    if (matrix[r][0] === 0) clearFirstColumn = true;
    for (let c = 1; c < cols; c++) {
      if (matrix[r][c] === 0) {
        matrix[r][0] = 0;
        matrix[0][c] = 0;
      }
    }
  }
  // Clear from the bottom-right corner backwards, so that row 0 and column 0, which hold the marks,
  // are read before they are overwritten.
  for (let r = rows - 1; r >= 0; r--) {
    for (let c = cols - 1; c >= 1; c--) {
      if (matrix[r][0] === 0 || matrix[0][c] === 0) matrix[r][c] = 0;
    }
    if (clearFirstColumn) matrix[r][0] = 0;
  }
}
