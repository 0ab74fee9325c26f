/**
 * @param {string[]} strs
 * @param {number} M
 * @param {number} N
 * @return {number}
 */
function findMaxForm(strs, M, N) {
  // table[z][o]: the most strings chosen so far within z zeros and o ones. Each string builds a new
  // table from the previous one, so it can be chosen at most once.
  let table = Array.from({ length: M + 1 }, () => new Array(N + 1).fill(0));
  for (const s of strs) {
    let zeros = 0;
    for (const c of s) if (c === "0") zeros++;
    const ones = s.length - zeros;
    const next = table.map((row) => [...row]);
    for (let z = zeros; z <= M; z++) {
      for (let o = ones; o <= N; o++) {
        next[z][o] = Math.max(table[z][o], table[z - zeros][o - ones] + 1);
      }
    }
    table = next;
  }
  return table[M][N];
}
