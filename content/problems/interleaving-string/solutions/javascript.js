/**
 * @param {string} s1
 * @param {string} s2
 * @param {string} s3
 * @return {boolean}
 */
function isInterleave(s1, s2, s3) {
  if (s1.length + s2.length !== s3.length) return false;
  // Depth-first search over (i, j): i characters of s1 and j of s2 used. Each pair is explored once.
  const failed = new Set();
  const walk = (i, j) => {
    if (i === s1.length && j === s2.length) return true;
    const key = i * (s2.length + 1) + j;
    if (failed.has(key)) return false;
    const next = s3[i + j];
    if ((i < s1.length && s1[i] === next && walk(i + 1, j)) || (j < s2.length && s2[j] === next && walk(i, j + 1))) {
      return true;
    }
    failed.add(key);
    return false;
  };
  return walk(0, 0);
}
