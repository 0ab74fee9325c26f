/**
 * @param {number} amount
 * @param {number[]} coins
 * @return {number}
 */
function change(amount, coins) {
  // count[a]: collections making a with the coin values handled so far. Handling the values one after
  // another counts each collection once, in value order. O(amount) space.
  const count = new Array(amount + 1).fill(0);
  count[0] = 1;
  for (const coin of coins) {
    // Upwards, so a collection may already hold coins of this value.
    for (let a = coin; a <= amount; a++) count[a] += count[a - coin];
  }
  return count[amount];
}
