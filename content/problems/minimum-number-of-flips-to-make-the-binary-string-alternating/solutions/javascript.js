/**
 * @param {string} s
 * @return {number}
 */
function minFlips(s) {
  const n = s.length;
  // Flips to reach "0101..." for the rotation starting at 0.
  let toZeroFirst = 0;
  for (let i = 0; i < n; i++) if (Number(s[i]) !== i % 2) toZeroFirst++;
  let best = Math.min(toZeroFirst, n - toZeroFirst);
  // Rotating moves s[i] from position 0 to position n - 1; the rest shift left, which swaps the two
  // patterns for them. Recompute from the shifted counts in O(1) per rotation.
  for (let i = 0; i < n - 1; i++) {
    const bit = Number(s[i]);
    const wasWrong = bit !== 0 ? 1 : 0;
    const othersWrong = n - 1 - (toZeroFirst - wasWrong); // each remaining char flips from right to wrong or back
    const movedWrong = bit !== (n - 1) % 2 ? 1 : 0;
    toZeroFirst = othersWrong + movedWrong;
    best = Math.min(best, toZeroFirst, n - toZeroFirst);
  }
  return best;
}
