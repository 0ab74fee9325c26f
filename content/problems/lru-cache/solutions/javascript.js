class LRUCache {
  /** @param {number} capacity */
  constructor(capacity) {
    this.capacity = capacity;
    // A Map iterates in insertion order, so deleting and re-inserting a key marks it as the newest
    // and the first key is always the least recently used.
    this.store = new Map();
  }

  /** @param {number} key @return {number} */
  get(key) {
    if (!this.store.has(key)) return -1;
    const value = this.store.get(key);
    this.store.delete(key);
    this.store.set(key, value);
    return value;
  }

  /** @param {number} key @param {number} value @return {void} */
  put(key, value) {
    this.store.delete(key);
    this.store.set(key, value);
    if (this.store.size > this.capacity) this.store.delete(this.store.keys().next().value);
  }
}
