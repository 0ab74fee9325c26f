/**
 * @param {number} n
 * @param {number} k
 * @return {number}
 */
function rearrangeSticks(n, k) {
  const MOD = 1_000_000_007;
  // count[i][j]: orders of i sticks with j visible. Decide what stands last: the longest stick
  // (visible, the other i - 1 sticks in front of it must show j - 1), or any of the other i - 1 sticks
  // (hidden behind the longest one, which stands somewhere in front).
  let previous = new Array(k + 1).fill(0);
  previous[0] = 1;
  for (let i = 1; i <= n; i++) {
    const current = new Array(k + 1).fill(0);
    for (let j = 1; j <= Math.min(i, k); j++) {
      current[j] = (previous[j - 1] + (i - 1) * previous[j]) % MOD; // (i - 1) * previous[j] < 2^53
    }
    previous = current;
  }
  return previous[k];
}
