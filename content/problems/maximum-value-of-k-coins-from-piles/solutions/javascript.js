/**
 * @param {number[][]} piles
 * @param {number} k
 * @return {number}
 */
function maxValueOfCoins(piles, k) {
  // best[c]: the most value with exactly c coins from the stacks handled so far (-Infinity if impossible).
  // Each stack is folded in with c going downwards, so best[c - taken] still excludes that stack. A loop
  // over the stacks, without recursion, so a thousand stacks need no deep call stack.
  const best = new Array(k + 1).fill(-Infinity);
  best[0] = 0;
  for (const pile of piles) {
    const top = [0];
    for (let t = 0; t < pile.length && t < k; t++) top.push(top[t] + pile[t]);
    for (let c = k; c >= 1; c--) {
      for (let taken = 1; taken < top.length && taken <= c; taken++) {
        best[c] = Math.max(best[c], best[c - taken] + top[taken]);
      }
    }
  }
  return best[k];
}
