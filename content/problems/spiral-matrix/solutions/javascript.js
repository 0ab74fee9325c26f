/**
 * @param {number[][]} matrix
 * @return {number[]}
 */
function spiralOrder(matrix) {
  const rows = matrix.length;
  const cols = matrix[0].length;
  const seen = matrix.map((row) => row.map(() => false));
  // Directions in turning order: right, down, left, up.
  const steps = [[0, 1], [1, 0], [0, -1], [-1, 0]];
  const order = [];
  let r = 0;
  let c = 0;
  let d = 0;
  for (let k = 0; k < rows * cols; k++) {
    order.push(matrix[r][c]);
    seen[r][c] = true;
    const nr = r + steps[d][0];
    const nc = c + steps[d][1];
    if (nr < 0 || nr >= rows || nc < 0 || nc >= cols || seen[nr][nc]) d = (d + 1) % 4;
    r += steps[d][0];
    c += steps[d][1];
  }
  return order;
}
