/**
 * @param {number[]} piles
 * @return {number}
 */
function stoneGameII(piles) {
  const n = piles.length;
  // best[i][m]: the most stones the player to move collects from piles i.. with the value M = m.
  // M never needs to exceed n, so the table is (n + 1) x (n + 1), filled from the last pile backwards.
  const best = Array.from({ length: n + 1 }, () => new Array(n + 1).fill(0));
  let suffix = 0;
  for (let i = n - 1; i >= 0; i--) {
    suffix += piles[i];
    for (let m = 1; m <= n; m++) {
      if (i + 2 * m >= n) {
        best[i][m] = suffix;
        continue;
      }
      let opponentLeast = Infinity;
      for (let x = 1; x <= 2 * m; x++) {
        opponentLeast = Math.min(opponentLeast, best[i + x][Math.min(n, Math.max(m, x))]);
      }
      best[i][m] = suffix - opponentLeast;
    }
  }
  return best[0][1];
}
