/**
 * @param {number} n
 * @return {number}
 */
function tribonacci(n) {
  const t = [0, 1, 1];
  for (let i = 3; i <= n; i++) t[i] = t[i - 3] + t[i - 2] + t[i - 1];
  return t[n];
}
