/**
 * @param {string[]} words
 * @param {string} target
 * @return {number}
 */
function numWays(words, target) {
  const MOD = 1_000_000_007;
  const width = words[0].length;
  const t = target.length;
  if (t > width) return 0;
  // letters[c * 26 + x]: how many words have letter x at index c.
  const letters = new Array(width * 26).fill(0);
  for (const word of words) {
    for (let c = 0; c < width; c++) letters[c * 26 + word.charCodeAt(c) - 97]++;
  }
  // form[i][c]: ways to form target[i..] using only columns c and beyond. Column c either stays unused
  // or supplies target[i].
  let below = new Array(width + 1).fill(1); // i = t: nothing left to form
  for (let i = t - 1; i >= 0; i--) {
    const row = new Array(width + 1).fill(0);
    const letter = target.charCodeAt(i) - 97;
    for (let c = width - 1; c >= 0; c--) {
      row[c] = (row[c + 1] + letters[c * 26 + letter] * below[c + 1]) % MOD; // product < 2^53
    }
    below = row;
  }
  return below[0];
}
