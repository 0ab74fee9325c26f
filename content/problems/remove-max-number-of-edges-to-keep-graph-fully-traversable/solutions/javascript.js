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
  const alice = new Groups();
  const bob = new Groups();
  let removable = 0;
  // Edges both can use are worth the most, so they are considered before any private edge.
  for (const [type, u, v] of edges) {
    if (type !== 3) continue;
    const a = alice.join(u, v);
    const b = bob.join(u, v);
    if (!a && !b) removable++;
  }
  for (const [type, u, v] of edges) {
    if (type === 1 && !alice.join(u, v)) removable++;
    if (type === 2 && !bob.join(u, v)) removable++;
  }
  return alice.count === 1 && bob.count === 1 ? removable : -1;
}
