class MinStack {
  constructor() {
    this.values = [];
    // The minima seen so far, pushed only when a value is at most the current minimum.
    this.minima = [];
  }

  /** @param {number} val @return {void} */
  push(val) {
    this.values.push(val);
    if (this.minima.length === 0 || val <= this.minima[this.minima.length - 1]) this.minima.push(val);
  }

  /** @return {void} */
  pop() {
    const removed = this.values.pop();
    if (removed === this.minima[this.minima.length - 1]) this.minima.pop();
  }

  /** @return {number} */
  top() {
    return this.values[this.values.length - 1];
  }

  /** @return {number} */
  getMin() {
    return this.minima[this.minima.length - 1];
  }
}
