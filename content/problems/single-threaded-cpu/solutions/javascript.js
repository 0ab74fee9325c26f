/**
 * @param {number[][]} tasks
 * @return {number[]}
 */
function getOrder(tasks) {
  // Min-heap of task indices, ordered by processing time and then by index.
  const before = (a, b) => tasks[a][1] - tasks[b][1] || a - b;
  const heap = [];
  const push = (task) => {
    heap.push(task);
    let i = heap.length - 1;
    while (i > 0 && before(heap[i], heap[(i - 1) >> 1]) < 0) {
      const p = (i - 1) >> 1;
      [heap[i], heap[p]] = [heap[p], heap[i]];
      i = p;
    }
  };
  const pop = () => {
    const top = heap[0];
    const last = heap.pop();
    if (heap.length) {
      heap[0] = last;
      let i = 0;
      for (;;) {
        let m = i;
        for (const c of [2 * i + 1, 2 * i + 2]) if (c < heap.length && before(heap[c], heap[m]) < 0) m = c;
        if (m === i) break;
        [heap[i], heap[m]] = [heap[m], heap[i]];
        i = m;
      }
    }
    return top;
  };

  const byArrival = tasks.map((_, i) => i).sort((a, b) => tasks[a][0] - tasks[b][0]);
  const order = [];
  let clock = 0;
  let k = 0;
  while (order.length < tasks.length) {
    if (heap.length === 0) clock = Math.max(clock, tasks[byArrival[k]][0]);
    for (; k < byArrival.length && tasks[byArrival[k]][0] <= clock; k++) push(byArrival[k]);
    const task = pop();
    order.push(task);
    clock += tasks[task][1];
  }
  return order;
}
