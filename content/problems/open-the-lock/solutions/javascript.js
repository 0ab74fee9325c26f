/**
 * @param {string[]} deadends
 * @param {string} target
 * @return {number}
 */
function openLock(deadends, target) {
  // Treat dead ends as already visited, so the search never steps onto one.
  const visited = new Set(deadends);
  if (visited.has("0000")) return -1;
  visited.add("0000");
  let level = ["0000"];
  for (let turns = 0; level.length > 0; turns++) {
    const next = [];
    for (const combo of level) {
      if (combo === target) return turns;
      for (let i = 0; i < 4; i++) {
        for (const delta of [1, 9]) {
          const digit = (Number(combo[i]) + delta) % 10;
          const neighbour = combo.slice(0, i) + digit + combo.slice(i + 1);
          if (!visited.has(neighbour)) {
            visited.add(neighbour);
            next.push(neighbour);
          }
        }
      }
    }
    level = next;
  }
  return -1;
}
