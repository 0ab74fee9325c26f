/**
 * @param {number} low
 * @param {number} high
 * @param {number} zero
 * @param {number} one
 * @return {number}
 */
function countGoodStrings(low, high, zero, one) {
  const MOD = 1_000_000_007;
  // count[len]: strings of that length; each one is extended by either block.
  const count = new Array(high + 1).fill(0);
  count[0] = 1;
  let total = 0;
  for (let len = 0; len <= high; len++) {
    if (count[len] === 0) continue;
    if (len >= low) total = (total + count[len]) % MOD;
    if (len + zero <= high) count[len + zero] = (count[len + zero] + count[len]) % MOD;
    if (len + one <= high) count[len + one] = (count[len + one] + count[len]) % MOD;
  }
  return total;
}
