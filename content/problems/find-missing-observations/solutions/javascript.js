/**
 * @param {number[]} rolls
 * @param {number} mean
 * @param {number} n
 * @return {number[]}
 */
function missingRolls(rolls, mean, n) {
  let missing = mean * (n + rolls.length) - rolls.reduce((sum, r) => sum + r, 0);
  if (missing < n || missing > 6 * n) return [];
  // Start every missing roll at 1, then raise rolls to 6 one after another until the total fits.
  const result = new Array(n).fill(1);
  missing -= n;
  for (let i = 0; i < n && missing > 0; i++) {
    const raise = Math.min(5, missing);
    result[i] += raise;
    missing -= raise;
  }
  return result;
}
