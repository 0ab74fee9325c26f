/**
 * @param {number} n
 * @return {number}
 */
function minDays(n) {
  // Dijkstra over the amounts left: from m, reaching floor(m / 2) costs m % 2 + 1 days and
  // floor(m / 3) costs m % 3 + 1 days. Only O(log^2 n) amounts ever appear.
  const best = new Map([[n, 0]]);
  const queue = [[0, n]]; // so few states that a plain list scanned for its minimum will do
  while (queue.length > 0) {
    let minIndex = 0;
    for (let i = 1; i < queue.length; i++) if (queue[i][0] < queue[minIndex][0]) minIndex = i;
    const [spent, left] = queue.splice(minIndex, 1)[0];
    if (spent > best.get(left)) continue;
    if (left === 0) return spent;
    const moves = left === 1 ? [[1, 0]] : [[(left % 2) + 1, Math.floor(left / 2)], [(left % 3) + 1, Math.floor(left / 3)]];
    for (const [cost, rest] of moves) {
      const total = spent + cost;
      if (!best.has(rest) || total < best.get(rest)) {
        best.set(rest, total);
        queue.push([total, rest]);
      }
    }
  }
  return -1;
}
