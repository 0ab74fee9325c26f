/**
 * @param {string} s
 * @param {string} p
 * @return {boolean}
 */
function isMatch(s, p) {
  const memo = new Map();
  // matches(i, j): the rest of s from i is matched by the rest of p from j.
  const matches = (i, j) => {
    if (j === p.length) return i === s.length;
    const key = i * (p.length + 1) + j;
    if (memo.has(key)) return memo.get(key);
    const firstFits = i < s.length && (p[j] === "." || p[j] === s[i]);
    let result;
    if (p[j + 1] === "*") {
      result = matches(i, j + 2) || (firstFits && matches(i + 1, j));
    } else {
      result = firstFits && matches(i + 1, j + 1);
    }
    memo.set(key, result);
    return result;
  };
  return matches(0, 0);
}
