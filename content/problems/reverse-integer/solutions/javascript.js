/**
 * @param {number} x
 * @return {number}
 */
function reverse(x) {
  const MAX = 2147483647;
  const MIN = -2147483648;
  let result = 0;
  while (x !== 0) {
    const digit = x % 10; // keeps the sign of x
    x = Math.trunc(x / 10);
    // result * 10 + digit would leave the range: compare against the bounds divided by ten first.
    if (result > Math.trunc(MAX / 10) || (result === Math.trunc(MAX / 10) && digit > MAX % 10)) return 0;
    if (result < Math.trunc(MIN / 10) || (result === Math.trunc(MIN / 10) && digit < MIN % 10)) return 0;
    result = result * 10 + digit;
  }
  return result;
}
