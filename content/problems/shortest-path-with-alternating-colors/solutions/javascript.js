/**
 * @param {number} n
 * @param {number[][]} redEdges
 * @param {number[][]} blueEdges
 * @return {number[]}
 */
function shortestAlternatingPaths(n, redEdges, blueEdges) {
  const red = Array.from({ length: n }, () => []);
  const blue = Array.from({ length: n }, () => []);
  for (const [a, b] of redEdges) red[a].push(b);
  for (const [a, b] of blueEdges) blue[a].push(b);
  // dist[c][x]: shortest alternating path to x whose last edge has colour c (0 red, 1 blue).
  const dist = [new Array(n).fill(-1), new Array(n).fill(-1)];
  dist[0][0] = 0;
  dist[1][0] = 0;
  const queue = [[0, 0], [0, 1]];
  for (let head = 0; head < queue.length; head++) {
    const [node, last] = queue[head];
    const nextColour = 1 - last;
    for (const next of (nextColour === 0 ? red : blue)[node]) {
      if (dist[nextColour][next] === -1) {
        dist[nextColour][next] = dist[last][node] + 1;
        queue.push([next, nextColour]);
      }
    }
  }
  return Array.from({ length: n }, (_, x) => {
    const [a, b] = [dist[0][x], dist[1][x]];
    if (a === -1) return b;
    if (b === -1) return a;
    return Math.min(a, b);
  });
}
