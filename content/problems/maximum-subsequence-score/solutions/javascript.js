/**
 * @param {number[]} nums1
 * @param {number[]} nums2
 * @param {number} k
 * @return {number}
 */
function maxScore(nums1, nums2, k) {
  const order = nums1.map((_, i) => i).sort((a, b) => nums2[b] - nums2[a]);
  // Min-heap of the nums1 values currently in the team, so the weakest contribution can be dropped.
  const heap = [];
  const push = (v) => {
    heap.push(v);
    for (let i = heap.length - 1; i > 0; ) {
      const p = (i - 1) >> 1;
      if (heap[p] <= heap[i]) break;
      [heap[p], heap[i]] = [heap[i], heap[p]];
      i = p;
    }
  };
  const popMin = () => {
    const min = heap[0];
    const last = heap.pop();
    if (heap.length > 0) {
      heap[0] = last;
      for (let i = 0; ; ) {
        const l = 2 * i + 1;
        const r = l + 1;
        let m = i;
        if (l < heap.length && heap[l] < heap[m]) m = l;
        if (r < heap.length && heap[r] < heap[m]) m = r;
        if (m === i) break;
        [heap[m], heap[i]] = [heap[i], heap[m]];
        i = m;
      }
    }
    return min;
  };
  let sum = 0;
  let best = 0;
  for (const i of order) {
    // nums2[i] is the smallest stamina among the indices seen so far.
    push(nums1[i]);
    sum += nums1[i];
    if (heap.length > k) sum -= popMin();
    if (heap.length === k) best = Math.max(best, sum * nums2[i]);
  }
  return best;
}
