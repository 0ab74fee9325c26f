/**
 * @param {string} s
 * @return {number}
 */
function maxProduct(s) {
  const n = s.length;
  // Longest palindromic subsequence of the characters chosen by a mask, by interval DP.
  const longestPalindrome = (mask) => {
    const chars = [];
    for (let i = 0; i < n; i++) if (mask & (1 << i)) chars.push(s[i]);
    const m = chars.length;
    const dp = Array.from({ length: m }, () => new Array(m).fill(0));
    for (let i = m - 1; i >= 0; i--) {
      dp[i][i] = 1;
      for (let j = i + 1; j < m; j++) {
        dp[i][j] = chars[i] === chars[j] ? dp[i + 1][j - 1] + 2 : Math.max(dp[i + 1][j], dp[i][j - 1]);
      }
    }
    return m ? dp[0][m - 1] : 0;
  };
  // Give the first friend exactly the indices in `mask` (a palindrome); the second gets
  // the longest palindrome among the remaining indices.
  const full = (1 << n) - 1;
  let best = 0;
  for (let mask = 1; mask < full; mask++) {
    const chosen = [];
    for (let i = 0; i < n; i++) if (mask & (1 << i)) chosen.push(s[i]);
    if (chosen.join("") !== chosen.reverse().join("")) continue;
    best = Math.max(best, chosen.length * longestPalindrome(full ^ mask));
  }
  return best;
}
