/**
 * @param {number[][]} piles
 * @param {number} k
 * @return {number}
 */
function maxValueOfCoins(piles, k) {
  // most(i, left): the best value from piles[i..] with `left` coins still to take.
  const memo = piles.map(() => new Map());
  const most = (i, left) => {
    if (left === 0) return 0;
    if (i === piles.length) return -Infinity; // coins still owed but no stack left
    if (memo[i].has(left)) return memo[i].get(left);
    let best = most(i + 1, left); // take nothing from stack i
    let taken = 0;
    for (let t = 0; t < Math.min(left, piles[i].length); t++) {
      taken += piles[i][t];
      best = Math.max(best, taken + most(i + 1, left - t - 1));
    }
    memo[i].set(left, best);
    return best;
  };
  return most(0, k);
}
