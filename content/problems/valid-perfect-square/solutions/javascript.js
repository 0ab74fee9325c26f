/**
 * @param {number} num
 * @return {boolean}
 */
function isPerfectSquare(num) {
  // Newton's iteration for the integer square root; 46341^2 already exceeds 2^31, so values stay exact.
  let x = Math.min(num, 46341);
  while (x * x > num) {
    x = Math.floor((x + Math.floor(num / x)) / 2);
  }
  return x * x === num;
}
