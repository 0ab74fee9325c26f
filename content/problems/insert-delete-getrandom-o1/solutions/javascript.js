class RandomizedSet {
  constructor() {
    this.items = [];
    this.positionOf = new Map();
  }

  /** @param {number} val @return {boolean} */
  insert(val) {
    if (this.positionOf.has(val)) return false;
    this.positionOf.set(val, this.items.length);
    this.items.push(val);
    return true;
  }

  /** @param {number} val @return {boolean} */
  remove(val) {
    const at = this.positionOf.get(val);
    if (at === undefined) return false;
    // Swap with the last item so removal from the array is a pop.
    const last = this.items[this.items.length - 1];
    this.items[at] = last;
    this.positionOf.set(last, at);
    this.items.pop();
    this.positionOf.delete(val);
    return true;
  }

  /** @return {number} */
  getRandom() {
    return this.items[Math.floor(Math.random() * this.items.length)];
  }
}
