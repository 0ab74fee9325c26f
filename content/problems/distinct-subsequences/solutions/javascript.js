/**
 * @param {string} s
 * @param {string} t
 * @return {number}
 */
function numDistinct(s, t) {
  const m = s.length;
  const n = t.length;
  if (n > m) return 0;
  // count[i][j]: ways to spell t[j..] with characters of s[i..]; an empty rest of t has one way.
  const count = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(0));
  for (let i = 0; i <= m; i++) count[i][n] = 1;
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      // Skip s[i], or use it for t[j] when they match.
      count[i][j] = count[i + 1][j] + (s[i] === t[j] ? count[i + 1][j + 1] : 0);
    }
  }
  return count[0][0];
}
