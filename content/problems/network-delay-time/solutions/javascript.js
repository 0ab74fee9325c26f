/**
 * @param {number[][]} times
 * @param {number} n
 * @param {number} k
 * @return {number}
 */
function networkDelayTime(times, n, k) {
  // Bellman-Ford: relax every edge until nothing improves (at most n - 1 rounds).
  const arrival = new Array(n + 1).fill(Infinity);
  arrival[k] = 0;
  for (let round = 1; round < n; round++) {
    let changed = false;
    for (const [u, v, w] of times) {
      if (arrival[u] + w < arrival[v]) {
        arrival[v] = arrival[u] + w;
        changed = true;
      }
    }
    if (!changed) break;
  }
  let latest = 0;
  for (let node = 1; node <= n; node++) latest = Math.max(latest, arrival[node]);
  return latest === Infinity ? -1 : latest;
}
