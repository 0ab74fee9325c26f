/**
 * @param {number} n
 * @return {boolean}
 */
function isUgly(n) {
  if (n < 1) return false;
  const strip = (value, prime) => {
    while (value % prime === 0) value /= prime;
    return value;
  };
  return strip(strip(strip(n, 5), 3), 2) === 1;
}
