/**
 * @param {string} s
 * @param {string} t
 * @return {number}
 */
function numDistinct(s, t) {
  const n = t.length;
  if (n > s.length) return 0;
  // count[j]: ways to spell t[j..] with the characters of s from the current position on; the empty rest
  // of t has one way. Walking s backwards and j upwards, count[j + 1] still belongs to the later position,
  // so a character of s is used at most once. O(n) space.
  const count = new Array(n + 1).fill(0);
  count[n] = 1;
  for (let i = s.length - 1; i >= 0; i--) {
    for (let j = 0; j < n; j++) {
      if (s[i] === t[j]) count[j] += count[j + 1];
    }
  }
  return count[0];
}
