/**
 * @param {string} s
 * @param {string} t
 * @return {boolean}
 */
function isIsomorphic(s, t) {
  // Compare, position by position, where each character was last seen in its own string.
  const lastInS = new Map();
  const lastInT = new Map();
  for (let i = 0; i < s.length; i++) {
    if ((lastInS.get(s[i]) ?? -1) !== (lastInT.get(t[i]) ?? -1)) return false;
    lastInS.set(s[i], i);
    lastInT.set(t[i], i);
  }
  return true;
}
