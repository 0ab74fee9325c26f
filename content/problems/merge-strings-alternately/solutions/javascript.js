/**
 * @param {string} word1
 * @param {string} word2
 * @return {string}
 */
function mergeAlternately(word1, word2) {
  const shared = Math.min(word1.length, word2.length);
  let merged = "";
  for (let i = 0; i < shared; i++) merged += word1[i] + word2[i];
  return merged + word1.slice(shared) + word2.slice(shared);
}
