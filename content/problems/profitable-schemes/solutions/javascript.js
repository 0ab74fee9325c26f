/**
 * @param {number} n
 * @param {number} minProfit
 * @param {number[]} group
 * @param {number[]} profit
 * @return {number}
 */
function profitableSchemes(n, minProfit, group, profit) {
  const MOD = 1_000_000_007;
  const count = group.length;
  // fromHere[i][members][stillNeeded]: subsets of projects i.. that fit in `members` and raise at least
  // `stillNeeded`; built from the last project backwards, one layer of projects at a time.
  let next = Array.from({ length: n + 1 }, () => new Array(minProfit + 1).fill(0));
  for (let members = 0; members <= n; members++) next[members][0] = 1; // no project left: only if nothing is needed
  for (let i = count - 1; i >= 0; i--) {
    const current = Array.from({ length: n + 1 }, () => new Array(minProfit + 1).fill(0));
    for (let members = 0; members <= n; members++) {
      for (let needed = 0; needed <= minProfit; needed++) {
        let ways = next[members][needed]; // skip project i
        if (group[i] <= members) {
          ways += next[members - group[i]][Math.max(0, needed - profit[i])]; // take it
        }
        current[members][needed] = ways % MOD;
      }
    }
    next = current;
  }
  return next[n][minProfit];
}
