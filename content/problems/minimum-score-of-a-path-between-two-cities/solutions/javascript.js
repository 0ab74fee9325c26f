/**
 * @param {number} n
 * @param {number[][]} roads
 * @return {number}
 */
function minScore(n, roads) {
  const adjacent = Array.from({ length: n + 1 }, () => []);
  for (const [a, b, d] of roads) {
    adjacent[a].push([b, d]);
    adjacent[b].push([a, d]);
  }
  // Visit the whole region of city 1 and take the shortest road seen there.
  const visited = new Array(n + 1).fill(false);
  visited[1] = true;
  const stack = [1];
  let shortest = Infinity;
  while (stack.length > 0) {
    for (const [next, d] of adjacent[stack.pop()]) {
      shortest = Math.min(shortest, d);
      if (!visited[next]) {
        visited[next] = true;
        stack.push(next);
      }
    }
  }
  return shortest;
}
