class FreqStack {
  constructor() {
    this.frequency = new Map();
    // A max-heap of [frequency at push time, push number, value]: the highest frequency wins,
    // then the latest push.
    this.heap = [];
    this.pushes = 0;
  }

  /** @param {number} val @return {void} */
  push(val) {
    const f = (this.frequency.get(val) ?? 0) + 1;
    this.frequency.set(val, f);
    this.heap.push([f, this.pushes++, val]);
    this.siftUp(this.heap.length - 1);
  }

  /** @return {number} */
  pop() {
    const [, , val] = this.heap[0];
    const last = this.heap.pop();
    if (this.heap.length > 0) {
      this.heap[0] = last;
      this.siftDown(0);
    }
    this.frequency.set(val, this.frequency.get(val) - 1);
    return val;
  }

  higher(a, b) {
    const x = this.heap[a];
    const y = this.heap[b];
    return x[0] !== y[0] ? x[0] > y[0] : x[1] > y[1];
  }

  siftUp(i) {
    while (i > 0) {
      const parent = (i - 1) >> 1;
      if (!this.higher(i, parent)) break;
      [this.heap[i], this.heap[parent]] = [this.heap[parent], this.heap[i]];
      i = parent;
    }
  }

  siftDown(i) {
    for (;;) {
      let best = i;
      for (const child of [2 * i + 1, 2 * i + 2]) {
        if (child < this.heap.length && this.higher(child, best)) best = child;
      }
      if (best === i) return;
      [this.heap[i], this.heap[best]] = [this.heap[best], this.heap[i]];
      i = best;
    }
  }
}
