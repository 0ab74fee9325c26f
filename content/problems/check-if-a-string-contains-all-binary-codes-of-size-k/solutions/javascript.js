/**
 * @param {string} s
 * @param {number} k
 * @return {boolean}
 */
function hasAllCodes(s, k) {
  const total = 1 << k;
  const seen = new Uint8Array(total);
  const mask = total - 1;
  let remaining = total;
  let code = 0;
  for (let i = 0; i < s.length; i++) {
    // Slide the window: shift in the new bit and keep only the last k bits.
    code = ((code << 1) | (s[i] === "1" ? 1 : 0)) & mask;
    if (i >= k - 1 && !seen[code]) {
      seen[code] = 1;
      if (--remaining === 0) return true;
    }
  }
  return false;
}
