/**
 * @param {number[]} matchsticks
 * @return {boolean}
 */
function makesquare(matchsticks) {
  const n = matchsticks.length;
  const total = matchsticks.reduce((a, b) => a + b, 0);
  if (n < 4 || total % 4 !== 0) return false;
  const side = total / 4;
  // fill[mask]: length placed on the side being built after using the sticks in mask
  // (completed sides are dropped), or -1 if mask cannot be laid out without overflowing a side.
  const fill = new Array(1 << n).fill(-1);
  fill[0] = 0;
  for (let mask = 0; mask < 1 << n; mask++) {
    if (fill[mask] < 0) continue;
    for (let i = 0; i < n; i++) {
      const next = mask | (1 << i);
      if (next === mask || fill[next] >= 0) continue;
      if (fill[mask] + matchsticks[i] <= side) fill[next] = (fill[mask] + matchsticks[i]) % side;
    }
  }
  return fill[(1 << n) - 1] === 0;
}
