/**
 * @param {string} s
 * @return {boolean}
 */
function checkValidString(s) {
  // Left to right, every '*' acts as '(': if ')' still outnumbers the rest, no choice helps.
  let open = 0;
  for (let i = 0; i < s.length; i++) {
    open += s[i] === ")" ? -1 : 1;
    if (open < 0) return false;
  }
  // Right to left, every '*' acts as ')': if '(' still outnumbers the rest, no choice helps.
  let close = 0;
  for (let i = s.length - 1; i >= 0; i--) {
    close += s[i] === "(" ? -1 : 1;
    if (close < 0) return false;
  }
  // Both passes hold, so some choice of stars balances the string.
  return true;
}
