/**
 * @param {number[][]} matrix
 * @return {number[]}
 */
function spiralOrder(matrix) {
  // The walk is a series of straight runs that turn right after each one. Runs alternate between
  // horizontal and vertical, and each kind gets one shorter every time it is used.
  const steps = [[0, 1], [1, 0], [0, -1], [-1, 0]]; // right, down, left, up
  let across = matrix[0].length; // length of the next horizontal run
  let down = matrix.length - 1; // length of the next vertical run
  const order = [];
  let r = 0;
  let c = -1; // one step left of the start, so the first run begins at the top-left corner
  for (let d = 0; ; d = (d + 1) % 4) {
    const horizontal = d % 2 === 0;
    const length = horizontal ? across : down;
    if (length === 0) break;
    for (let k = 0; k < length; k++) {
      r += steps[d][0];
      c += steps[d][1];
      order.push(matrix[r][c]);
    }
    if (horizontal) across--;
    else down--;
  }
  return order;
}
