/**
 * @param {number} n
 * @return {number}
 */
function countVowelPermutation(n) {
  const MOD = 1_000_000_007;
  // followers[v]: the vowels (0 = a, 1 = e, 2 = i, 3 = o, 4 = u) allowed after vowel v.
  const followers = [[1], [0, 2], [0, 1, 3, 4], [2, 4], [0]];
  let counts = [1, 1, 1, 1, 1]; // strings of the current length ending in each vowel
  for (let length = 2; length <= n; length++) {
    const next = [0, 0, 0, 0, 0];
    counts.forEach((count, v) => {
      for (const w of followers[v]) next[w] = (next[w] + count) % MOD;
    });
    counts = next;
  }
  return counts.reduce((sum, c) => (sum + c) % MOD, 0);
}
