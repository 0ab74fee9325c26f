/**
 * @param {number[]} piles
 * @return {boolean}
 */
function stoneGame(piles) {
  const n = piles.length;
  // most[i]: the most stones the player to move can collect from piles[i..j] for the current j,
  // given the total of that range; the opponent collects the rest.
  const prefix = [0];
  for (const p of piles) prefix.push(prefix[prefix.length - 1] + p);
  let most = [...piles]; // ranges of one pile
  for (let length = 2; length <= n; length++) {
    const next = new Array(n - length + 1);
    for (let i = 0; i + length <= n; i++) {
      const j = i + length - 1;
      const total = prefix[j + 1] - prefix[i];
      // Take the left pile (the opponent then plays on i + 1..j) or the right one (i..j - 1).
      next[i] = total - Math.min(most[i + 1], most[i]);
    }
    most = next;
  }
  return most[0] * 2 > prefix[n];
}
