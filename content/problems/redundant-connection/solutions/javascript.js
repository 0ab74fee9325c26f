/**
 * @param {number[][]} edges
 * @return {number[]}
 */
function findRedundantConnection(edges) {
  // Union-find over the nodes 1..n: leader[x] leads towards x's group leader, size[] is kept for leaders.
  const n = edges.length;
  const leader = Array.from({ length: n + 1 }, (_, i) => i);
  const size = new Array(n + 1).fill(1);
  const leaderOf = (x) => {
    while (leader[x] !== x) {
      leader[x] = leader[leader[x]]; // halve the path on the way up
      x = leader[x];
    }
    return x;
  };
  // The first edge whose ends are already connected closes the loop; being the first such edge, every
  // later edge is needed, so it is also the last edge of the loop in the list.
  for (const [a, b] of edges) {
    let ra = leaderOf(a);
    let rb = leaderOf(b);
    if (ra === rb) return [a, b];
    if (size[ra] < size[rb]) [ra, rb] = [rb, ra];
    leader[rb] = ra;
    size[ra] += size[rb];
  }
  return [];
}
