class MyHashSet {
  constructor() {
    // Keys are at most 10^6, so one bit per possible key fits in about 125 KB.
    this.bits = new Uint32Array(Math.ceil(1000001 / 32));
  }

  /** @param {number} key @return {void} */
  add(key) {
    this.bits[key >>> 5] |= 1 << (key & 31);
  }

  /** @param {number} key @return {void} */
  remove(key) {
    this.bits[key >>> 5] &= ~(1 << (key & 31));
  }

  /** @param {number} key @return {boolean} */
  contains(key) {
    return (this.bits[key >>> 5] & (1 << (key & 31))) !== 0;
  }
}
