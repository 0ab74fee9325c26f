/**
 * @param {string} str1
 * @param {string} str2
 * @return {string}
 */
function gcdOfStrings(str1, str2) {
  const divides = (piece, s) => s.length % piece.length === 0 && piece.repeat(s.length / piece.length) === s;
  // Try prefix lengths from the longest that could divide both lengths.
  for (let len = Math.min(str1.length, str2.length); len > 0; len--) {
    if (str1.length % len !== 0 || str2.length % len !== 0) continue;
    const piece = str1.slice(0, len);
    if (divides(piece, str1) && divides(piece, str2)) return piece;
  }
  return "";
}
