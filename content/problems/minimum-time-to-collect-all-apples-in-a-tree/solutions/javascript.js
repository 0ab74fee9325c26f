/**
 * @param {number} n
 * @param {number[][]} edges
 * @param {boolean[]} hasApple
 * @return {number}
 */
function minTime(n, edges, hasApple) {
  const neighbours = Array.from({ length: n }, () => []);
  for (const [a, b] of edges) {
    neighbours[a].push(b);
    neighbours[b].push(a);
  }
  // Find each vertex's parent with a breadth-first search from vertex 0.
  const parent = new Array(n).fill(-1);
  const visited = new Array(n).fill(false);
  visited[0] = true;
  const queue = [0];
  for (let head = 0; head < queue.length; head++) {
    for (const w of neighbours[queue[head]]) {
      if (!visited[w]) {
        visited[w] = true;
        parent[w] = queue[head];
        queue.push(w);
      }
    }
  }
  // From every apple, climb towards vertex 0 and mark the edges on the way, stopping at an edge
  // another apple has already marked. Each marked edge is walked down and back up once.
  const onRoute = new Array(n).fill(false); // onRoute[v]: the edge from v to its parent is used
  let seconds = 0;
  for (let v = 1; v < n; v++) {
    if (!hasApple[v]) continue;
    for (let u = v; u !== 0 && !onRoute[u]; u = parent[u]) {
      onRoute[u] = true;
      seconds += 2;
    }
  }
  return seconds;
}
