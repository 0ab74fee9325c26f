/**
 * @param {string} s
 * @param {number} k
 * @return {number}
 */
function characterReplacement(s, k) {
  let best = 0;
  // Try each letter as the one the run is made of, and keep at most k other letters in the window.
  for (let code = 65; code <= 90; code++) {
    const letter = String.fromCharCode(code);
    let others = 0;
    let left = 0;
    for (let right = 0; right < s.length; right++) {
      if (s[right] !== letter) others++;
      while (others > k) {
        if (s[left] !== letter) others--;
        left++;
      }
      best = Math.max(best, right - left + 1);
    }
  }
  return best;
}
