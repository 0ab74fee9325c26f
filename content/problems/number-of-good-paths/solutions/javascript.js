/**
 * @param {number[]} vals
 * @param {number[][]} edges
 * @return {number}
 */
function numberOfGoodPaths(vals, edges) {
  const n = vals.length;
  const parent = Array.from({ length: n }, (_, i) => i);
  // For each group's root: the largest value in the group and how many nodes carry it.
  const top = [...vals];
  const topCount = new Array(n).fill(1);
  const find = (x) => {
    while (parent[x] !== x) {
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  };
  let good = n; // every single node
  // Join groups edge by edge, cheapest edge (by its larger end) first.
  const order = edges.map(([a, b]) => [Math.max(vals[a], vals[b]), a, b]).sort((x, y) => x[0] - y[0]);
  for (const [, a, b] of order) {
    let ra = find(a);
    let rb = find(b);
    if (top[ra] < top[rb]) [ra, rb] = [rb, ra];
    if (top[ra] === top[rb]) {
      // Each maximum on one side pairs with each on the other through values no larger.
      good += topCount[ra] * topCount[rb];
      topCount[ra] += topCount[rb];
    }
    parent[rb] = ra;
  }
  return good;
}
