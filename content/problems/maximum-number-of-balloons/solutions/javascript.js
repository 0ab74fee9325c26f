/**
 * @param {string} text
 * @return {number}
 */
function maxNumberOfBalloons(text) {
  const count = { b: 0, a: 0, l: 0, o: 0, n: 0 };
  for (const ch of text) {
    if (ch in count) count[ch]++;
  }
  return Math.min(count.b, count.a, Math.floor(count.l / 2), Math.floor(count.o / 2), count.n);
}
