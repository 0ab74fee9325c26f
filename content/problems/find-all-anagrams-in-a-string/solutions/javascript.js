/**
 * @param {string} s
 * @param {string} p
 * @return {number[]}
 */
function findAnagrams(s, p) {
  const m = p.length;
  if (m > s.length) return [];
  // diff[c] = count of c in the window minus count of c in p; `off` counts letters with diff != 0.
  const diff = new Array(26).fill(0);
  const code = (i, str) => str.charCodeAt(i) - 97;
  for (let i = 0; i < m; i++) {
    diff[code(i, s)]++;
    diff[code(i, p)]--;
  }
  let off = diff.filter((d) => d !== 0).length;
  const bump = (c, by) => {
    if (diff[c] === 0) off++;
    diff[c] += by;
    if (diff[c] === 0) off--;
  };
  const result = off === 0 ? [0] : [];
  for (let i = m; i < s.length; i++) {
    bump(code(i, s), 1);
    bump(code(i - m, s), -1);
    if (off === 0) result.push(i - m + 1);
  }
  return result;
}
