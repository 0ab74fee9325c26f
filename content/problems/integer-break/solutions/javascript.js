/**
 * @param {number} n
 * @return {number}
 */
function integerBreak(n) {
  // Pieces of 3 give the most per unit of length; a remainder of 1 is better spent as 2 + 2 than 3 + 1.
  if (n <= 3) return n - 1; // two pieces are required
  let product = 1;
  let rest = n;
  while (rest > 4) {
    product *= 3;
    rest -= 3;
  }
  return product * rest;
}
