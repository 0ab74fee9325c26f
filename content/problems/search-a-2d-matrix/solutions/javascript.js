/**
 * @param {number[][]} matrix
 * @param {number} target
 * @return {boolean}
 */
function searchMatrix(matrix, target) {
  // First pick the last row whose first value is not above the target, then search inside it.
  let top = 0;
  let bottom = matrix.length - 1;
  while (top < bottom) {
    const mid = Math.ceil((top + bottom) / 2);
    if (matrix[mid][0] <= target) top = mid;
    else bottom = mid - 1;
  }
  const row = matrix[top];
  let lo = 0;
  let hi = row.length - 1;
  while (lo <= hi) {
    const mid = Math.floor((lo + hi) / 2);
    if (row[mid] === target) return true;
    if (row[mid] < target) lo = mid + 1;
    else hi = mid - 1;
  }
  return false;
}
