/**
 * @param {number} amount
 * @param {number[]} coins
 * @return {number}
 */
function change(amount, coins) {
  const n = coins.length;
  // count[i][a]: combinations that make a using only coins[i..]; at each value, decide how many to use
  // by either using one more of coins[i] or moving on to the next value.
  const count = Array.from({ length: n + 1 }, () => new Array(amount + 1).fill(0));
  count[n][0] = 1;
  for (let i = n - 1; i >= 0; i--) {
    for (let a = 0; a <= amount; a++) {
      count[i][a] = count[i + 1][a] + (a >= coins[i] ? count[i][a - coins[i]] : 0);
    }
  }
  return count[0][amount];
}
