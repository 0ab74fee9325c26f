/**
 * @param {number} n
 * @return {number}
 */
function numSquares(n) {
  // Breadth-first search on the remaining amount: each level subtracts one more square.
  const visited = new Set([n]);
  let level = [n];
  for (let count = 1; ; count++) {
    const next = [];
    for (const rest of level) {
      for (let k = 1; k * k <= rest; k++) {
        const left = rest - k * k;
        if (left === 0) return count;
        if (!visited.has(left)) {
          visited.add(left);
          next.push(left);
        }
      }
    }
    level = next;
  }
}
