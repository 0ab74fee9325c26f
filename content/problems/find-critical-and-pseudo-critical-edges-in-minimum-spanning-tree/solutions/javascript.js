/**
 * @param {number} n
 * @param {number[][]} edges
 * @return {number[][]}
 */
function findCriticalAndPseudoCriticalEdges(n, edges) {
  const m = edges.length;
  const byWeight = [...edges.keys()].sort((x, y) => edges[x][2] - edges[y][2]);
  const critical = [];
  const pseudo = [];
  // Take the edges weight class by weight class. Within a class, only edges that join two different groups
  // (formed by all lighter edges) can be in a cheapest tree. Such an edge is critical when it is a bridge
  // among those candidates, treating each group as one node; every other candidate is pseudo-critical.
  const parent = Array.from({ length: n }, (_, i) => i);
  const find = (x) => {
    while (parent[x] !== x) {
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  };
  for (let start = 0; start < m; ) {
    let end = start;
    while (end < m && edges[byWeight[end]][2] === edges[byWeight[start]][2]) end++;
    const candidates = byWeight.slice(start, end).filter((i) => find(edges[i][0]) !== find(edges[i][1]));
    // Bridge test: does the candidate's groups stay connected through the other candidates?
    for (const i of candidates) {
      const from = find(edges[i][0]);
      const to = find(edges[i][1]);
      const seen = new Set([from]);
      const stack = [from];
      while (stack.length > 0 && !seen.has(to)) {
        const group = stack.pop();
        for (const j of candidates) {
          if (j === i) continue;
          const a = find(edges[j][0]);
          const b = find(edges[j][1]);
          const other = a === group ? b : b === group ? a : -1;
          if (other !== -1 && !seen.has(other)) {
            seen.add(other);
            stack.push(other);
          }
        }
      }
      (seen.has(to) ? pseudo : critical).push(i);
    }
    for (const i of candidates) parent[find(edges[i][0])] = find(edges[i][1]);
    start = end;
  }
  return [critical, pseudo];
}
