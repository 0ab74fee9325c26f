class LFUCache {
  /** @param {number} capacity */
  constructor(capacity) {
    this.capacity = capacity;
    /** @type {Map<number, {value: number, uses: number}>} */
    this.items = new Map();
    // uses -> keys with that many uses; a Set keeps insertion order, so its first key is the least recent.
    /** @type {Map<number, Set<number>>} */
    this.groups = new Map();
    this.fewestUses = 0;
  }

  /** @param {number} key @return {number} */
  get(key) {
    const item = this.items.get(key);
    if (item === undefined) return -1;
    this.use(key, item);
    return item.value;
  }

  /** @param {number} key @param {number} value @return {void} */
  put(key, value) {
    const item = this.items.get(key);
    if (item !== undefined) {
      item.value = value;
      this.use(key, item);
      return;
    }
    if (this.items.size >= this.capacity) this.evict();
    this.items.set(key, { value, uses: 1 });
    this.group(1).add(key);
    this.fewestUses = 1;
  }

  /** Moves key from its use-count group to the next one. */
  use(key, item) {
    const group = this.groups.get(item.uses);
    group.delete(key);
    if (group.size === 0) {
      this.groups.delete(item.uses);
      if (this.fewestUses === item.uses) this.fewestUses++;
    }
    item.uses++;
    this.group(item.uses).add(key);
  }

  evict() {
    const group = this.groups.get(this.fewestUses);
    const oldest = group.values().next().value;
    group.delete(oldest);
    if (group.size === 0) this.groups.delete(this.fewestUses);
    this.items.delete(oldest);
  }

  group(uses) {
    if (!this.groups.has(uses)) this.groups.set(uses, new Set());
    return this.groups.get(uses);
  }
}
