/**
 * @param {number[]} dist
 * @param {number[]} speed
 * @return {number}
 */
function eliminateMaximum(dist, speed) {
  const n = dist.length;
  // Bucket count of monsters by the last minute at which they can still be shot.
  const dueBy = new Array(n).fill(0);
  for (let i = 0; i < n; i++) {
    const lastShot = Math.ceil(dist[i] / speed[i]) - 1;
    if (lastShot < n) dueBy[lastShot]++;
  }
  // By minute m the cannon has fired m + 1 shots; more monsters due by then means a loss.
  let due = 0;
  for (let minute = 0; minute < n; minute++) {
    due += dueBy[minute];
    if (due > minute + 1) return minute + 1;
  }
  return n;
}
