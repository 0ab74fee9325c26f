/**
 * @param {number[]} nums
 * @return {number}
 */
function maxCoins(nums) {
  const v = [1, ...nums, 1];
  const n = v.length;
  // coins(l, r): the most coins for the balloons strictly between l and r, with l and r still standing.
  const memo = Array.from({ length: n }, () => new Array(n).fill(-1));
  const coins = (l, r) => {
    if (r - l < 2) return 0;
    if (memo[l][r] >= 0) return memo[l][r];
    let best = 0;
    for (let last = l + 1; last < r; last++) {
      // `last` is popped after everything else in the range, so its neighbours are then l and r.
      best = Math.max(best, coins(l, last) + v[l] * v[last] * v[r] + coins(last, r));
    }
    memo[l][r] = best;
    return best;
  };
  return coins(0, n - 1);
}
