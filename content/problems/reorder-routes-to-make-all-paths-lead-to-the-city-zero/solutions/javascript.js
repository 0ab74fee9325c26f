/**
 * @param {number} n
 * @param {number[][]} connections
 * @return {number}
 */
function minReorder(n, connections) {
  const adjacent = Array.from({ length: n }, () => []);
  const original = new Set();
  for (const [a, b] of connections) {
    adjacent[a].push(b);
    adjacent[b].push(a);
    original.add(a * n + b);
  }
  // Spread out from the capital; every road used in its original direction points the wrong way.
  let reversed = 0;
  const seen = new Array(n).fill(false);
  seen[0] = true;
  const queue = [0];
  for (let head = 0; head < queue.length; head++) {
    const city = queue[head];
    for (const next of adjacent[city]) {
      if (seen[next]) continue;
      seen[next] = true;
      if (original.has(city * n + next)) reversed++;
      queue.push(next);
    }
  }
  return reversed;
}
