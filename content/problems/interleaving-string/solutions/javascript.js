/**
 * @param {string} s1
 * @param {string} s2
 * @param {string} s3
 * @return {boolean}
 */
function isInterleave(s1, s2, s3) {
  const m = s1.length;
  const n = s2.length;
  if (m + n !== s3.length) return false;
  // reach[i]: the first i characters of s1 and the first j of s2 can make the first i + j of s3, for the
  // current j. One row over s1, updated once per character of s2: O(m) space.
  const reach = new Array(m + 1).fill(false);
  for (let j = 0; j <= n; j++) {
    for (let i = 0; i <= m; i++) {
      if (i === 0 && j === 0) {
        reach[0] = true;
        continue;
      }
      const next = s3[i + j - 1];
      const fromS2 = j > 0 && reach[i] && s2[j - 1] === next;
      const fromS1 = i > 0 && reach[i - 1] && s1[i - 1] === next;
      reach[i] = fromS2 || fromS1;
    }
  }
  return reach[m];
}
