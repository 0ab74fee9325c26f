/**
 * @param {number[]} stoneValue
 * @return {string}
 */
function stoneGameIII(stoneValue) {
  const n = stoneValue.length;
  // suffix[i]: the total value of stones i..n-1. Both scores on a suffix add up to it, so maximising one's
  // own score there is the same as leaving the opponent the least.
  const suffix = new Array(n + 1).fill(0);
  for (let i = n - 1; i >= 0; i--) suffix[i] = suffix[i + 1] + stoneValue[i];
  // most[i]: the score of the player to move when stones i..n-1 remain.
  const most = new Array(n + 1).fill(0);
  for (let i = n - 1; i >= 0; i--) {
    let best = -Infinity;
    for (let count = 1; count <= 3 && i + count <= n; count++) {
      best = Math.max(best, suffix[i] - most[i + count]);
    }
    most[i] = best;
  }
  const alice = most[0];
  const bob = suffix[0] - alice;
  return alice > bob ? "Alice" : alice < bob ? "Bob" : "Tie";
}
