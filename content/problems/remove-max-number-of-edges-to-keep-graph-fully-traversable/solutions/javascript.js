/**
 * @param {number} n
 * @param {number[][]} edges
 * @return {number}
 */
function maxNumEdgesToRemove(n, edges) {
  class Groups {
    constructor() {
      this.parent = Array.from({ length: n + 1 }, (_, i) => i);
      this.count = n;
    }
    find(x) {
      while (this.parent[x] !== x) {
        this.parent[x] = this.parent[this.parent[x]];
        x = this.parent[x];
      }
      return x;
    }
    join(a, b) {
      const ra = this.find(a);
      const rb = this.find(b);
      if (ra === rb) return false;
      this.parent[ra] = rb;
      this.count--;
      return true;
    }
  }
  const first = new Groups();
  const second = new Groups();
  let removable = 0;
  // Edges both can use are worth the most, so they are considered before any private edge.
  for (const [type, u, v] of edges) {
    if (type !== 3) continue;
    const a = first.join(u, v);
    const b = second.join(u, v);
    if (!a && !b) removable++;
  }
  for (const [type, u, v] of edges) {
    if (type === 1 && !first.join(u, v)) removable++;
    if (type === 2 && !second.join(u, v)) removable++;
  }
  return first.count === 1 && second.count === 1 ? removable : -1;
}
