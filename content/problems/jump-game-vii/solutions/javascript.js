/**
 * @param {string} s
 * @param {number} minJump
 * @param {number} maxJump
 * @return {boolean}
 */
function canReach(s, minJump, maxJump) {
  const n = s.length;
  if (s[n - 1] !== "0") return false;
  // Breadth-first search; `scanned` is the highest index already considered, so no index is looked at twice.
  const queue = [0];
  let scanned = 0;
  for (let head = 0; head < queue.length; head++) {
    const i = queue[head];
    const from = Math.max(i + minJump, scanned + 1);
    const to = Math.min(i + maxJump, n - 1);
    for (let j = from; j <= to; j++) {
      if (s[j] === "0") {
        if (j === n - 1) return true;
        queue.push(j);
      }
    }
    scanned = Math.max(scanned, to);
  }
  return false;
}
