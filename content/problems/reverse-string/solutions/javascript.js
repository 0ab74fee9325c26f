/**
 * @param {string[]} s
 * @return {void}
 */
function reverseString(s) {
  const half = Math.floor(s.length / 2);
  for (let i = 0; i < half; i++) {
    const mirror = s.length - 1 - i;
    const held = s[i];
    s[i] = s[mirror];
    s[mirror] = held;
  }
}
