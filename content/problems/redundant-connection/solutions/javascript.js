/**
 * @param {number[][]} edges
 * @return {number[]}
 */
function findRedundantConnection(edges) {
  const n = edges.length;
  const adjacent = Array.from({ length: n + 1 }, () => []);
  // Before adding an edge, check whether its ends are already connected.
  const connected = (from, to) => {
    const seen = new Set([from]);
    const stack = [from];
    while (stack.length > 0) {
      const node = stack.pop();
      if (node === to) return true;
      for (const next of adjacent[node]) {
        if (!seen.has(next)) {
          seen.add(next);
          stack.push(next);
        }
      }
    }
    return false;
  };
  for (const [a, b] of edges) {
    if (connected(a, b)) return [a, b];
    adjacent[a].push(b);
    adjacent[b].push(a);
  }
  return [];
}
