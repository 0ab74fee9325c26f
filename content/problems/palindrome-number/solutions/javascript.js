/**
 * @param {number} x
 * @return {boolean}
 */
function isPalindrome(x) {
  // Negative numbers, and numbers ending in 0 other than 0 itself, cannot be palindromes.
  if (x < 0 || (x % 10 === 0 && x !== 0)) return false;
  // Reverse only the lower half of the digits and compare it with the upper half.
  let half = 0;
  while (x > half) {
    half = half * 10 + (x % 10);
    x = Math.floor(x / 10);
  }
  // With an odd digit count the middle digit ends up in `half`; drop it.
  return x === half || x === Math.floor(half / 10);
}
