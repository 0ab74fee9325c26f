/**
 * @param {string} s
 * @return {number}
 */
function countSubstrings(s) {
  const n = s.length;
  let count = 0;
  // Centre c stands for the character c / 2 when c is even and for the gap after it when c is odd; each
  // matching pair around a centre adds one palindrome. O(1) extra space.
  for (let c = 0; c < 2 * n - 1; c++) {
    let left = c >> 1;
    let right = left + (c & 1);
    while (left >= 0 && right < n && s[left] === s[right]) {
      count++;
      left--;
      right++;
    }
  }
  return count;
}
