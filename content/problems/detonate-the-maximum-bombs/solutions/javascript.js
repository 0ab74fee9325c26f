/**
 * @param {number[][]} bombs
 * @return {number}
 */
function maximumDetonation(bombs) {
  const n = bombs.length;
  const inRange = (i, j) => {
    const [x1, y1, r] = bombs[i];
    const [x2, y2] = bombs[j];
    const dx = x1 - x2;
    const dy = y1 - y2;
    return dx * dx + dy * dy <= r * r;
  };
  let most = 0;
  for (let start = 0; start < n; start++) {
    // Breadth-first chain reaction from this bomb.
    const done = new Array(n).fill(false);
    done[start] = true;
    const queue = [start];
    for (let head = 0; head < queue.length; head++) {
      for (let j = 0; j < n; j++) {
        if (!done[j] && inRange(queue[head], j)) {
          done[j] = true;
          queue.push(j);
        }
      }
    }
    most = Math.max(most, queue.length);
  }
  return most;
}
