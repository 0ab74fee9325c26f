/**
 * @param {string} s
 * @return {number}
 */
function longestPalindromeSubseq(s) {
  // A palindromic subsequence of s is a common subsequence of s and its reverse, and the longest
  // common one can always be chosen to be a palindrome.
  const t = [...s].reverse().join("");
  const n = s.length;
  let previous = new Array(n + 1).fill(0);
  for (let i = 1; i <= n; i++) {
    const current = new Array(n + 1).fill(0);
    for (let j = 1; j <= n; j++) {
      current[j] = s[i - 1] === t[j - 1] ? previous[j - 1] + 1 : Math.max(previous[j], current[j - 1]);
    }
    previous = current;
  }
  return previous[n];
}
