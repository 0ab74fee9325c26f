class TimeMap {
  constructor() {
    /** @type {Map<string, {time: number, value: string}[]>} history per key, oldest first */
    this.history = new Map();
  }

  /** @param {string} key @param {string} value @param {number} timestamp @return {void} */
  set(key, value, timestamp) {
    if (!this.history.has(key)) this.history.set(key, []);
    this.history.get(key).push({ time: timestamp, value });
  }

  /** @param {string} key @param {number} timestamp @return {string} */
  get(key, timestamp) {
    const entries = this.history.get(key) ?? [];
    // Timestamps arrive in increasing order, so binary search for the last entry not after timestamp.
    let answer = "";
    let lo = 0;
    let hi = entries.length - 1;
    while (lo <= hi) {
      const mid = (lo + hi) >>> 1;
      if (entries[mid].time <= timestamp) {
        answer = entries[mid].value;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return answer;
  }
}
