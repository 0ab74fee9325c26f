/**
 * @param {string} s
 * @return {number}
 */
function lengthOfLongestSubstring(s) {
  const inWindow = new Set();
  let left = 0;
  let longest = 0;
  for (let right = 0; right < s.length; right++) {
    while (inWindow.has(s[right])) inWindow.delete(s[left++]);
    inWindow.add(s[right]);
    longest = Math.max(longest, right - left + 1);
  }
  return longest;
}
