class MyHashMap {
  constructor() {
    // Separate chaining: each of the 1024 slots holds a singly linked chain of { key, value, next } nodes.
    this.slots = new Array(1024).fill(null);
  }

  hash(key) {
    // Multiplicative hashing: the top 10 bits of the 32-bit product depend on every bit of the key.
    return Math.imul(key, 0x9e3779b1) >>> 22;
  }

  /** @param {number} key @param {number} value @return {void} */
  put(key, value) {
    const h = this.hash(key);
    for (let node = this.slots[h]; node; node = node.next) {
      if (node.key === key) {
        node.value = value;
        return;
      }
    }
    this.slots[h] = { key, value, next: this.slots[h] };
  }

  /** @param {number} key @return {number} */
  get(key) {
    for (let node = this.slots[this.hash(key)]; node; node = node.next) {
      if (node.key === key) return node.value;
    }
    return -1;
  }

  /** @param {number} key @return {void} */
  remove(key) {
    const h = this.hash(key);
    let prev = null;
    for (let node = this.slots[h]; node; prev = node, node = node.next) {
      if (node.key !== key) continue;
      if (prev) prev.next = node.next;
      else this.slots[h] = node.next;
      return;
    }
  }
}
