/**
 * @param {number} n
 * @param {number[]} speed
 * @param {number[]} efficiency
 * @param {number} k
 * @return {number}
 */
function maxPerformance(n, speed, efficiency, k) {
  const order = Array.from({ length: n }, (_, i) => i).sort((a, b) => efficiency[b] - efficiency[a]);
  // Min-heap of the speeds in the team, so the slowest member is the one dropped.
  const heap = [];
  const push = (v) => {
    heap.push(v);
    for (let i = heap.length - 1; i > 0 && heap[(i - 1) >> 1] > heap[i]; i = (i - 1) >> 1) {
      [heap[i], heap[(i - 1) >> 1]] = [heap[(i - 1) >> 1], heap[i]];
    }
  };
  const pop = () => {
    const min = heap[0];
    const last = heap.pop();
    if (heap.length) {
      heap[0] = last;
      for (let i = 0; ; ) {
        let m = i;
        if (2 * i + 1 < heap.length && heap[2 * i + 1] < heap[m]) m = 2 * i + 1;
        if (2 * i + 2 < heap.length && heap[2 * i + 2] < heap[m]) m = 2 * i + 2;
        if (m === i) break;
        [heap[i], heap[m]] = [heap[m], heap[i]];
        i = m;
      }
    }
    return min;
  };
  let total = 0; // at most 10^10, safe as a number
  let best = 0n; // products reach 10^18, beyond safe integers
  for (const i of order) {
    push(speed[i]);
    total += speed[i];
    if (heap.length > k) total -= pop();
    const performance = BigInt(total) * BigInt(efficiency[i]);
    if (performance > best) best = performance;
  }
  return Number(best % 1000000007n);
}
