/**
 * @param {string} s
 * @return {number}
 */
function countSubstrings(s) {
  const n = s.length;
  // pal[j]: whether s[i..j] is a palindrome for the current start i; filled from the last start backwards,
  // so before the update pal[j - 1] still describes s[i + 1..j - 1].
  const pal = new Array(n).fill(false);
  let count = 0;
  for (let i = n - 1; i >= 0; i--) {
    for (let j = n - 1; j >= i; j--) {
      pal[j] = s[i] === s[j] && (j - i < 2 || pal[j - 1]);
      if (pal[j]) count++;
    }
  }
  return count;
}
