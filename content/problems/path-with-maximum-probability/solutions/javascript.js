/**
 * @param {number} n
 * @param {number[][]} edges
 * @param {number[]} succProb
 * @param {number} startNode
 * @param {number} endNode
 * @return {number}
 */
function maxProbability(n, edges, succProb, startNode, endNode) {
  const adjacent = Array.from({ length: n }, () => []);
  edges.forEach(([a, b], i) => {
    adjacent[a].push([b, succProb[i]]);
    adjacent[b].push([a, succProb[i]]);
  });
  // A binary max-heap of [chance, node] pairs.
  const heap = [];
  const push = (item) => {
    heap.push(item);
    for (let i = heap.length - 1; i > 0; ) {
      const up = (i - 1) >> 1;
      if (heap[up][0] >= heap[i][0]) break;
      [heap[up], heap[i]] = [heap[i], heap[up]];
      i = up;
    }
  };
  const pop = () => {
    const top = heap[0];
    const last = heap.pop();
    if (heap.length > 0) {
      heap[0] = last;
      for (let i = 0; ; ) {
        const l = 2 * i + 1;
        const r = l + 1;
        let big = i;
        if (l < heap.length && heap[l][0] > heap[big][0]) big = l;
        if (r < heap.length && heap[r][0] > heap[big][0]) big = r;
        if (big === i) break;
        [heap[big], heap[i]] = [heap[i], heap[big]];
        i = big;
      }
    }
    return top;
  };
  // Dijkstra on chances: the most likely unfinished node can no longer be improved.
  const done = new Array(n).fill(false);
  push([1, startNode]);
  while (heap.length > 0) {
    const [chance, node] = pop();
    if (done[node]) continue;
    if (node === endNode) return chance;
    done[node] = true;
    for (const [next, p] of adjacent[node]) {
      if (!done[next] && chance * p > 0) push([chance * p, next]);
    }
  }
  return 0;
}
