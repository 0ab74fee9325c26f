/**
 * @param {string} s
 * @return {boolean}
 */
function validPalindrome(s) {
  const check = (lo, hi, skipsLeft) => {
    while (lo < hi) {
      if (s[lo] === s[hi]) {
        lo++;
        hi--;
        continue;
      }
      if (skipsLeft === 0) return false;
      return check(lo + 1, hi, 0) || check(lo, hi - 1, 0);
    }
    return true;
  };
  return check(0, s.length - 1, 1);
}
