/**
 * @param {number} n
 * @param {number[][]} edges
 * @return {number[]}
 */
function findSmallestSetOfVertices(n, edges) {
  const inDegree = new Array(n).fill(0);
  for (const [, to] of edges) inDegree[to]++;
  const sources = [];
  inDegree.forEach((degree, node) => {
    if (degree === 0) sources.push(node);
  });
  return sources;
}
