/**
 * @param {string} s
 * @return {number}
 */
function numDecodings(s) {
  const n = s.length;
  // ways[i]: readings of the suffix that starts at index i; the empty suffix has one.
  const ways = new Array(n + 2).fill(0);
  ways[n] = 1;
  for (let i = n - 1; i >= 0; i--) {
    if (s[i] === "0") continue; // no piece may start with 0
    ways[i] = ways[i + 1];
    if (i + 1 < n && Number(s.slice(i, i + 2)) <= 26) ways[i] += ways[i + 2];
  }
  return ways[0];
}
