/**
 * @param {number} n
 * @param {number[]} cuts
 * @return {number}
 */
function minCost(n, cuts) {
  const marks = [0, ...[...cuts].sort((a, b) => a - b), n];
  const m = marks.length;
  // cheapest(i, j): the lowest cost of all cuts between marks[i] and marks[j], a piece with both ends cut.
  const memo = Array.from({ length: m }, () => new Array(m).fill(-1));
  const cheapest = (i, j) => {
    if (j - i < 2) return 0; // no cut inside
    if (memo[i][j] >= 0) return memo[i][j];
    let best = Infinity;
    for (let k = i + 1; k < j; k++) best = Math.min(best, cheapest(i, k) + cheapest(k, j));
    memo[i][j] = best + marks[j] - marks[i];
    return memo[i][j];
  };
  return cheapest(0, m - 1);
}
