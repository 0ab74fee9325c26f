class MyHashMap {
  constructor() {
    this.size = 1024;
    // Separate chaining: each slot holds a singly linked chain of { key, value, next } nodes.
    this.slots = new Array(this.size).fill(null);
  }

  hash(key) {
    return (key * 2654435761) % this.size; // multiplicative hashing mixes nearby keys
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
