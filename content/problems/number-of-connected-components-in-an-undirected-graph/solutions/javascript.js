/**
 * @param {number} n
 * @param {number[][]} edges
 * @return {number}
 */
function countComponents(n, edges) {
  const adjacent = Array.from({ length: n }, () => []);
  for (const [a, b] of edges) {
    adjacent[a].push(b);
    adjacent[b].push(a);
  }
  const visited = new Array(n).fill(false);
  let count = 0;
  // Every search from an unvisited node covers one whole component.
  for (let start = 0; start < n; start++) {
    if (visited[start]) continue;
    count++;
    visited[start] = true;
    const stack = [start];
    while (stack.length > 0) {
      for (const next of adjacent[stack.pop()]) {
        if (!visited[next]) {
          visited[next] = true;
          stack.push(next);
        }
      }
    }
  }
  return count;
}
