/**
 * @param {string} s1
 * @param {string} s2
 * @return {boolean}
 */
function checkInclusion(s1, s2) {
  if (s1.length > s2.length) return false;
  const a = "a".charCodeAt(0);
  // diff[c] = count of c in s1 minus count of c in the window; `mismatched` counts letters with diff != 0.
  const diff = new Array(26).fill(0);
  for (const ch of s1) diff[ch.charCodeAt(0) - a]++;
  let mismatched = diff.filter((d) => d !== 0).length;
  const shift = (index, delta) => {
    const c = s2.charCodeAt(index) - a;
    if (diff[c] === 0) mismatched++;
    diff[c] += delta;
    if (diff[c] === 0) mismatched--;
  };
  for (let i = 0; i < s2.length; i++) {
    shift(i, -1);
    if (i >= s1.length) shift(i - s1.length, +1);
    if (mismatched === 0) return true;
  }
  return false;
}
