/**
 * @param {number} n
 * @return {number[]}
 */
function countBits(n) {
  const ans = new Array(n + 1).fill(0);
  for (let i = 1; i <= n; i++) {
    // Clearing the lowest 1 bit gives a smaller number whose count is already known.
    ans[i] = ans[i & (i - 1)] + 1;
  }
  return ans;
}
