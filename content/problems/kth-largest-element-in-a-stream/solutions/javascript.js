class KthLargest {
  /** @param {number} k @param {number[]} nums */
  constructor(k, nums) {
    this.k = k;
    // Binary min-heap holding the k largest values; heap[0] is the k-th largest.
    this.heap = [];
    for (const num of nums) this.add(num);
  }

  /** @param {number} val @return {number} */
  add(val) {
    if (this.heap.length < this.k) {
      this.heap.push(val);
      this.siftUp(this.heap.length - 1);
    } else if (val > this.heap[0]) {
      this.heap[0] = val;
      this.siftDown(0);
    }
    return this.heap[0];
  }

  siftUp(i) {
    const heap = this.heap;
    while (i > 0) {
      const parent = (i - 1) >> 1;
      if (heap[parent] <= heap[i]) break;
      [heap[parent], heap[i]] = [heap[i], heap[parent]];
      i = parent;
    }
  }

  siftDown(i) {
    const heap = this.heap;
    for (;;) {
      const left = 2 * i + 1;
      const right = left + 1;
      let smallest = i;
      if (left < heap.length && heap[left] < heap[smallest]) smallest = left;
      if (right < heap.length && heap[right] < heap[smallest]) smallest = right;
      if (smallest === i) return;
      [heap[smallest], heap[i]] = [heap[i], heap[smallest]];
      i = smallest;
    }
  }
}
