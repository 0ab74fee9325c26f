/**
 * @param {number} n
 * @param {number} k
 * @param {number} maxPts
 * @return {number}
 */
function new21Game(n, k, maxPts) {
  if (k === 0) return 1;
  // win[x]: probability of finishing at most n when holding x points. At k or more she stops, so win[x]
  // is 1 or 0; below k it is the average of win[x + 1] .. win[x + maxPts].
  const top = k - 1 + maxPts; // the largest total she can finish with
  const win = new Array(top + 1).fill(0);
  let windowSum = 0;
  for (let x = k; x <= top; x++) {
    win[x] = x <= n ? 1 : 0;
    windowSum += win[x];
  }
  for (let x = k - 1; x >= 0; x--) {
    win[x] = windowSum / maxPts;
    windowSum += win[x] - win[x + maxPts];
  }
  return win[0];
}
