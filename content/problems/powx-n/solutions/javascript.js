/**
 * @param {number} x
 * @param {number} n
 * @return {number}
 */
function myPow(x, n) {
  // x^n = (x^(n/2))^2, times x once more when n is odd.
  const power = (base, exp) => {
    if (exp === 0) return 1;
    const half = power(base, Math.floor(exp / 2));
    return exp % 2 === 0 ? half * half : half * half * base;
  };
  return n < 0 ? 1 / power(x, -n) : power(x, n);
}
