/**
 * @param {number} n
 * @return {number}
 */
function guessNumber(n) {
  let lo = 1;
  let hi = n;
  while (lo <= hi) {
    // Not (lo + hi) >> 1: bit operators work on 32-bit integers, and lo + hi can exceed that range.
    const mid = lo + Math.floor((hi - lo) / 2);
    const hint = guess(mid);
    if (hint === 0) return mid;
    if (hint === 1) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1; // not reached: the secret number always lies in [1, n]
}
