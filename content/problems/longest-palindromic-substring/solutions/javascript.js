/**
 * @param {string} s
 * @return {string}
 */
function longestPalindrome(s) {
  const n = s.length;
  let bestStart = 0;
  let bestLength = 1;
  // Centre c is the character c / 2 (c even) or the gap after it (c odd); grow each one while the ends
  // match. O(n^2) time and O(1) extra space.
  for (let c = 0; c < 2 * n - 1; c++) {
    let left = c >> 1;
    let right = left + (c & 1);
    while (left >= 0 && right < n && s[left] === s[right]) {
      left--;
      right++;
    }
    if (right - left - 1 > bestLength) {
      bestStart = left + 1;
      bestLength = right - left - 1;
    }
  }
  return s.slice(bestStart, bestStart + bestLength);
}
