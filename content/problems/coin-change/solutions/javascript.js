/**
 * @param {number[]} coins
 * @param {number} amount
 * @return {number}
 */
function coinChange(coins, amount) {
  if (amount === 0) return 0;
  // Breadth-first search over totals: the level at which `amount` is first reached is the coin count.
  const seen = new Array(amount + 1).fill(false);
  seen[0] = true;
  let frontier = [0];
  for (let used = 1; frontier.length > 0; used++) {
    const next = [];
    for (const total of frontier) {
      for (const coin of coins) {
        const reached = total + coin;
        if (reached === amount) return used;
        if (reached < amount && !seen[reached]) {
          seen[reached] = true;
          next.push(reached);
        }
      }
    }
    frontier = next;
  }
  return -1;
}
