/**
 * @param {number} n
 * @param {number} goal
 * @param {number} k
 * @return {number}
 */
function numMusicPlaylists(n, goal, k) {
  const MOD = 1_000_000_007;
  // count(length, used): playlists of that length that play exactly `used` different songs.
  const memo = new Map();
  const count = (length, used) => {
    if (length === 0) return used === 0 ? 1 : 0;
    if (used === 0 || used > length) return 0;
    const key = length * (n + 1) + used;
    if (memo.has(key)) return memo.get(key);
    // The last song is new (any of the n - used + 1 unheard ones) or a replay of a song that is not
    // among the k songs right before it.
    const fresh = count(length - 1, used - 1) * (n - used + 1);
    const again = count(length - 1, used) * Math.max(used - k, 0);
    const result = (fresh + again) % MOD; // each product stays below 2^53
    memo.set(key, result);
    return result;
  };
  return count(goal, n);
}
