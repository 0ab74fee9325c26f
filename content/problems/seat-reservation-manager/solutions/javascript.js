class SeatManager {
  /** @param {number} n */
  constructor(n) {
    // An array sorted in increasing order is already a valid min-heap of all free seats.
    this.free = Array.from({ length: n }, (_, i) => i + 1);
  }

  /** @return {number} */
  reserve() {
    const heap = this.free;
    const seat = heap[0];
    const last = heap.pop();
    if (heap.length > 0) {
      heap[0] = last;
      let i = 0;
      for (;;) {
        const left = 2 * i + 1;
        const right = left + 1;
        let smallest = i;
        if (left < heap.length && heap[left] < heap[smallest]) smallest = left;
        if (right < heap.length && heap[right] < heap[smallest]) smallest = right;
        if (smallest === i) break;
        [heap[i], heap[smallest]] = [heap[smallest], heap[i]];
        i = smallest;
      }
    }
    return seat;
  }

  /** @param {number} seatNumber @return {void} */
  unreserve(seatNumber) {
    const heap = this.free;
    heap.push(seatNumber);
    let i = heap.length - 1;
    while (i > 0) {
      const parent = (i - 1) >> 1;
      if (heap[parent] <= heap[i]) break;
      [heap[parent], heap[i]] = [heap[i], heap[parent]];
      i = parent;
    }
  }
}
