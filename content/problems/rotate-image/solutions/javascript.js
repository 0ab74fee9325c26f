/**
 * @param {number[][]} matrix
 * @return {void}
 */
function rotate(matrix) {
  const n = matrix.length;
  // Turn the matrix ring by ring, moving four cells at a time around the ring.
  for (let layer = 0; layer < Math.floor(n / 2); layer++) {
    const last = n - 1 - layer;
    for (let k = 0; k < last - layer; k++) {
      const top = matrix[layer][layer + k];
      matrix[layer][layer + k] = matrix[last - k][layer]; // left -> top
      matrix[last - k][layer] = matrix[last][last - k]; // bottom -> left
      matrix[last][last - k] = matrix[layer + k][last]; // right -> bottom
      matrix[layer + k][last] = top; // top -> right
    }
  }
}
