/**
 * @param {string} s
 * @param {string[]} wordDict
 * @return {boolean}
 */
function wordBreak(s, wordDict) {
  // canFinish[i]: the suffix starting at i splits into words; the empty suffix does.
  const canFinish = new Array(s.length + 1).fill(false);
  canFinish[s.length] = true;
  for (let i = s.length - 1; i >= 0; i--) {
    for (const word of wordDict) {
      if (canFinish[i + word.length] && s.startsWith(word, i)) {
        canFinish[i] = true;
        break;
      }
    }
  }
  return canFinish[0];
}
