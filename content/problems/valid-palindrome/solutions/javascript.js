/**
 * @param {string} s
 * @return {boolean}
 */
function isPalindrome(s) {
  const counts = (ch) => /[a-z0-9]/i.test(ch);
  let i = 0;
  let j = s.length - 1;
  // Compare in place from both ends, passing over the characters that do not count.
  while (i < j) {
    if (!counts(s[i])) i++;
    else if (!counts(s[j])) j--;
    else if (s[i++].toLowerCase() !== s[j--].toLowerCase()) return false;
  }
  return true;
}
