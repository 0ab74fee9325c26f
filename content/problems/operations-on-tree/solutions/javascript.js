class LockingTree {
  /** @param {number[]} parent */
  constructor(parent) {
    this.parent = parent;
    this.children = parent.map(() => []);
    parent.forEach((p, node) => {
      if (p !== -1) this.children[p].push(node);
    });
    this.lockedBy = new Map(); // node -> user holding its lock
  }

  /** @param {number} num @param {number} user @return {boolean} */
  lock(num, user) {
    if (this.lockedBy.has(num)) return false;
    this.lockedBy.set(num, user);
    return true;
  }

  /** @param {number} num @param {number} user @return {boolean} */
  unlock(num, user) {
    if (this.lockedBy.get(num) !== user) return false;
    this.lockedBy.delete(num);
    return true;
  }

  /** @param {number} num @param {number} user @return {boolean} */
  upgrade(num, user) {
    if (this.lockedBy.has(num)) return false;
    for (let a = this.parent[num]; a !== -1; a = this.parent[a]) {
      if (this.lockedBy.has(a)) return false;
    }
    const lockedBelow = [];
    const stack = [...this.children[num]];
    while (stack.length > 0) {
      const node = stack.pop();
      if (this.lockedBy.has(node)) lockedBelow.push(node);
      stack.push(...this.children[node]);
    }
    // Nothing changes unless a descendant was locked.
    if (lockedBelow.length === 0) return false;
    for (const node of lockedBelow) this.lockedBy.delete(node);
    this.lockedBy.set(num, user);
    return true;
  }
}
