/**
 * @param {number} n
 * @return {number}
 */
function countOrders(n) {
  const MOD = 1_000_000_007;
  // Of the (2n)! orders of all stops, exactly one in 2^n has every delivery after its pickup. Build
  // (2n)! / 2^n factor by factor: for each i, (2i) * (2i - 1) / 2 = i * (2i - 1).
  let count = 1;
  for (let i = 1; i <= n; i++) {
    count = (count * i) % MOD; // stays below 2^53 before the modulo
    count = (count * (2 * i - 1)) % MOD;
  }
  return count;
}
