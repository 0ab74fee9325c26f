/**
 * @param {string} s
 * @param {string} t
 * @return {boolean}
 */
function isSubsequence(s, t) {
  let from = 0;
  for (const ch of s) {
    // Greedily take the earliest occurrence that keeps the order.
    const at = t.indexOf(ch, from);
    if (at === -1) return false;
    from = at + 1;
  }
  return true;
}
