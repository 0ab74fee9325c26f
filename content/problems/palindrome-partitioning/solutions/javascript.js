/**
 * @param {string} s
 * @return {string[][]}
 */
function partition(s) {
  const isPalindrome = (lo, hi) => {
    while (lo < hi) if (s[lo++] !== s[hi--]) return false;
    return true;
  };
  // splits[i] holds every palindrome partition of the suffix s[i..]; built from the end backwards.
  const splits = new Array(s.length + 1);
  splits[s.length] = [[]];
  for (let i = s.length - 1; i >= 0; i--) {
    splits[i] = [];
    for (let j = i; j < s.length; j++) {
      if (!isPalindrome(i, j)) continue;
      const piece = s.slice(i, j + 1);
      for (const rest of splits[j + 1]) splits[i].push([piece, ...rest]);
    }
  }
  return splits[0];
}
