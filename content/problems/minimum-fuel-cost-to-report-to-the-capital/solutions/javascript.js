/**
 * @param {number[][]} roads
 * @param {number} seats
 * @return {number}
 */
function minimumFuelCost(roads, seats) {
  const n = roads.length + 1;
  const adjacent = Array.from({ length: n }, () => []);
  for (const [a, b] of roads) {
    adjacent[a].push(b);
    adjacent[b].push(a);
  }
  let litres = 0;
  // Post-order depth-first search with an explicit stack; delegates[t] counts the people in t's subtree.
  const delegates = new Array(n).fill(1);
  const stack = [[0, -1, false]];
  while (stack.length > 0) {
    const [town, from, done] = stack.pop();
    if (!done) {
      stack.push([town, from, true]);
      for (const next of adjacent[town]) if (next !== from) stack.push([next, town, false]);
      continue;
    }
    if (from === -1) continue;
    litres += Math.ceil(delegates[town] / seats);
    delegates[from] += delegates[town];
  }
  return litres;
}
