/**
 * @param {number[][]} times
 * @param {number} n
 * @param {number} k
 * @return {number}
 */
function networkDelayTime(times, n, k) {
  const links = Array.from({ length: n + 1 }, () => []);
  for (const [u, v, w] of times) links[u].push([v, w]);
  // Dijkstra with a binary min-heap of [time, node]: O(E log V). A node is settled the first time it
  // leaves the heap; later, slower copies of it are skipped.
  const heap = [[0, k]];
  const up = (i) => {
    while (i > 0) {
      const parent = (i - 1) >> 1;
      if (heap[parent][0] <= heap[i][0]) return;
      [heap[parent], heap[i]] = [heap[i], heap[parent]];
      i = parent;
    }
  };
  const down = (i) => {
    for (;;) {
      let least = i;
      for (const child of [2 * i + 1, 2 * i + 2]) {
        if (child < heap.length && heap[child][0] < heap[least][0]) least = child;
      }
      if (least === i) return;
      [heap[least], heap[i]] = [heap[i], heap[least]];
      i = least;
    }
  };
  const settled = new Array(n + 1).fill(-1);
  let reached = 0;
  let latest = 0;
  while (heap.length > 0) {
    const [time, node] = heap[0];
    const last = heap.pop();
    if (heap.length > 0) {
      heap[0] = last;
      down(0);
    }
    if (settled[node] !== -1) continue;
    settled[node] = time;
    reached++;
    latest = time;
    for (const [next, w] of links[node]) {
      if (settled[next] === -1) {
        heap.push([time + w, next]);
        up(heap.length - 1);
      }
    }
  }
  return reached === n ? latest : -1;
}
