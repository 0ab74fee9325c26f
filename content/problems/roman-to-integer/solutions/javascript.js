/**
 * @param {string} s
 * @return {number}
 */
function romanToInt(s) {
  const value = { I: 1, V: 5, X: 10, L: 50, C: 100, D: 500, M: 1000 };
  // From right to left: a symbol smaller than the largest one to its right is subtracted.
  let total = 0;
  let largestRight = 0;
  for (let i = s.length - 1; i >= 0; i--) {
    const v = value[s[i]];
    if (v < largestRight) total -= v;
    else {
      total += v;
      largestRight = v;
    }
  }
  return total;
}
