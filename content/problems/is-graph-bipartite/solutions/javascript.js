/**
 * @param {number[][]} graph
 * @return {boolean}
 */
function isBipartite(graph) {
  const n = graph.length;
  // Union-find: all neighbours of a node must end up together, in the group opposite the node.
  const parent = Array.from({ length: n }, (_, i) => i);
  const find = (x) => {
    while (parent[x] !== x) {
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  };
  for (let u = 0; u < n; u++) {
    for (const v of graph[u]) {
      if (find(u) === find(v)) return false;
      parent[find(v)] = find(graph[u][0]);
    }
  }
  return true;
}
