/**
 * @param {string} s
 * @return {number}
 */
function partitionString(s) {
  // lastPiece[c] is the number of the piece where letter c was last used.
  const lastPiece = new Array(26).fill(0);
  let piece = 1;
  for (const ch of s) {
    const c = ch.charCodeAt(0) - 97;
    if (lastPiece[c] === piece) piece++;
    lastPiece[c] = piece;
  }
  return piece;
}
