/**
 * @param {string} s
 * @return {string}
 */
function longestPalindrome(s) {
  const n = s.length;
  // isPal[i][j]: s[i..j] is a palindrome. Shorter substrings are settled before longer ones.
  const isPal = Array.from({ length: n }, () => new Array(n).fill(false));
  let bestStart = 0;
  let bestLength = 1;
  for (let length = 1; length <= n; length++) {
    for (let i = 0; i + length <= n; i++) {
      const j = i + length - 1;
      isPal[i][j] = s[i] === s[j] && (length <= 2 || isPal[i + 1][j - 1]);
      if (isPal[i][j] && length > bestLength) {
        bestStart = i;
        bestLength = length;
      }
    }
  }
  return s.slice(bestStart, bestStart + bestLength);
}
