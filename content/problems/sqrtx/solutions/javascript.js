/**
 * @param {number} x
 * @return {number}
 */
function mySqrt(x) {
  // 46340^2 < 2^31 - 1 < 46341^2, so the root lies in [0, 46340] and mid * mid stays exact.
  let low = 0;
  let high = Math.min(x, 46340);
  let root = 0;
  while (low <= high) {
    const mid = Math.floor((low + high) / 2);
    if (mid * mid <= x) {
      root = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return root;
}
