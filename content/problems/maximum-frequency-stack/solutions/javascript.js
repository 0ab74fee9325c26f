class FreqStack {
  constructor() {
    this.frequency = new Map();
    // levels[f - 1] lists, oldest first, the values at the moment their count reached f. A value with
    // count c sits once on each of the first c levels, so the top level always holds the answer.
    this.levels = [];
  }

  /** @param {number} val @return {void} */
  push(val) {
    const f = (this.frequency.get(val) ?? 0) + 1;
    this.frequency.set(val, f);
    if (this.levels.length < f) this.levels.push([]);
    this.levels[f - 1].push(val);
  }

  /** @return {number} */
  pop() {
    const top = this.levels[this.levels.length - 1];
    const val = top.pop();
    if (top.length === 0) this.levels.pop();
    this.frequency.set(val, this.frequency.get(val) - 1);
    return val;
  }
}
