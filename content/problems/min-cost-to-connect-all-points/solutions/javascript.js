/**
 * @param {number[][]} points
 * @return {number}
 */
function minCostConnectPoints(points) {
  const n = points.length;
  // Kruskal's algorithm: take the connections from cheapest up, skipping those that close a loop.
  const links = [];
  for (let i = 0; i < n; i++) {
    for (let j = i + 1; j < n; j++) {
      const cost = Math.abs(points[i][0] - points[j][0]) + Math.abs(points[i][1] - points[j][1]);
      links.push([cost, i, j]);
    }
  }
  links.sort((a, b) => a[0] - b[0]);
  const parent = Array.from({ length: n }, (_, i) => i);
  const find = (x) => {
    while (parent[x] !== x) {
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  };
  let total = 0;
  let joined = 1;
  for (const [cost, i, j] of links) {
    if (joined === n) break;
    const a = find(i);
    const b = find(j);
    if (a === b) continue;
    parent[a] = b;
    total += cost;
    joined++;
  }
  return total;
}
