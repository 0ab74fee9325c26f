/**
 * @param {string} word1
 * @param {string} word2
 * @return {number}
 */
function minDistance(word1, word2) {
  const m = word1.length;
  const n = word2.length;
  // dist[i][j]: operations to turn word1[i..] into word2[j..]; an empty side costs the other's length.
  const dist = Array.from({ length: m + 1 }, (_, i) => {
    const row = new Array(n + 1).fill(0);
    row[n] = m - i;
    return row;
  });
  for (let j = 0; j <= n; j++) dist[m][j] = n - j;
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      dist[i][j] = word1[i] === word2[j]
        ? dist[i + 1][j + 1]
        : 1 + Math.min(dist[i + 1][j + 1], dist[i + 1][j], dist[i][j + 1]);
    }
  }
  return dist[0][0];
}
