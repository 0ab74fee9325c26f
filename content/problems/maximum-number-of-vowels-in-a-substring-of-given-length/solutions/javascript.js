/**
 * @param {string} s
 * @param {number} k
 * @return {number}
 */
function maxVowels(s, k) {
  const isVowel = (ch) => "aeiou".includes(ch);
  let inWindow = 0;
  let most = 0;
  for (let i = 0; i < s.length; i++) {
    if (isVowel(s[i])) inWindow++;
    if (i >= k && isVowel(s[i - k])) inWindow--;
    if (i >= k - 1) most = Math.max(most, inWindow);
    if (most === k) break; // cannot do better than all vowels
  }
  return most;
}
