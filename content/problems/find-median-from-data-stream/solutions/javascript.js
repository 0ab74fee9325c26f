class Heap {
  /** @param {(a: number, b: number) => boolean} above whether a belongs nearer the root than b */
  constructor(above) {
    this.items = [];
    this.above = above;
  }

  get size() {
    return this.items.length;
  }

  top() {
    return this.items[0];
  }

  push(value) {
    const a = this.items;
    a.push(value);
    let i = a.length - 1;
    while (i > 0 && this.above(a[i], a[(i - 1) >> 1])) {
      const p = (i - 1) >> 1;
      [a[i], a[p]] = [a[p], a[i]];
      i = p;
    }
  }

  pop() {
    const a = this.items;
    const root = a[0];
    const last = a.pop();
    if (a.length) {
      a[0] = last;
      let i = 0;
      for (;;) {
        let m = i;
        for (const c of [2 * i + 1, 2 * i + 2]) if (c < a.length && this.above(a[c], a[m])) m = c;
        if (m === i) break;
        [a[i], a[m]] = [a[m], a[i]];
        i = m;
      }
    }
    return root;
  }
}

class MedianFinder {
  constructor() {
    this.smaller = new Heap((a, b) => a > b); // max-heap: the lower half
    this.larger = new Heap((a, b) => a < b); // min-heap: the upper half
  }

  /** @param {number} num @return {void} */
  addNum(num) {
    if (this.smaller.size === 0 || num <= this.smaller.top()) this.smaller.push(num);
    else this.larger.push(num);
    // Rebalance so the halves differ by at most one, the lower half being the bigger one.
    if (this.smaller.size > this.larger.size + 1) this.larger.push(this.smaller.pop());
    else if (this.larger.size > this.smaller.size) this.smaller.push(this.larger.pop());
  }

  /** @return {number} */
  findMedian() {
    if (this.smaller.size > this.larger.size) return this.smaller.top();
    return (this.smaller.top() + this.larger.top()) / 2;
  }
}
