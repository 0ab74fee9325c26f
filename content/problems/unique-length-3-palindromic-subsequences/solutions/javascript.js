/**
 * @param {string} s
 * @return {number}
 */
function countPalindromicSubsequence(s) {
  // Sweep the middle position; remember which outer letters occur on each side.
  const rightCount = new Array(26).fill(0);
  for (const ch of s) rightCount[ch.charCodeAt(0) - 97]++;
  const leftSeen = new Array(26).fill(false);
  const found = new Set();
  for (const ch of s) {
    const mid = ch.charCodeAt(0) - 97;
    rightCount[mid]--;
    for (let outer = 0; outer < 26; outer++) {
      if (leftSeen[outer] && rightCount[outer] > 0) found.add(outer * 26 + mid);
    }
    leftSeen[mid] = true;
  }
  return found.size;
}
