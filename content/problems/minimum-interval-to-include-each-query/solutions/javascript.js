/**
 * @param {number[][]} intervals
 * @param {number[]} queries
 * @return {number[]}
 */
function minInterval(intervals, queries) {
  // Give each query its answer from the smallest interval first: walk intervals by size and fill in every
  // still unanswered query inside it. A union-find "next unanswered query" pointer skips answered ones.
  const order = queries.map((_, j) => j).sort((a, b) => queries[a] - queries[b]);
  const points = order.map((j) => queries[j]);
  const next = Array.from({ length: points.length + 1 }, (_, i) => i);
  const find = (i) => {
    while (next[i] !== i) {
      next[i] = next[next[i]];
      i = next[i];
    }
    return i;
  };
  const firstAtLeast = (x) => {
    let lo = 0;
    let hi = points.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (points[mid] < x) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  const answer = new Array(queries.length).fill(-1);
  const bySize = [...intervals].sort((a, b) => a[1] - a[0] - (b[1] - b[0]));
  for (const [left, right] of bySize) {
    for (let i = find(firstAtLeast(left)); i < points.length && points[i] <= right; i = find(i)) {
      answer[order[i]] = right - left + 1;
      next[i] = i + 1; // answered: skip it from now on
    }
  }
  return answer;
}
