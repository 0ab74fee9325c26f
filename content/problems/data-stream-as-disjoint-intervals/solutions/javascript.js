const MAX_VALUE = 10000;

class SummaryRanges {
  constructor() {
    // Values are small, so mark each one seen; getIntervals is called rarely and scans the marks.
    this.seen = new Uint8Array(MAX_VALUE + 2);
  }

  /** @param {number} value @return {void} */
  addNum(value) {
    this.seen[value] = 1;
  }

  /** @return {number[][]} */
  getIntervals() {
    const intervals = [];
    for (let v = 0; v <= MAX_VALUE; v++) {
      if (!this.seen[v]) continue;
      const start = v;
      while (this.seen[v + 1]) v++;
      intervals.push([start, v]);
    }
    return intervals;
  }
}
