/**
 * @param {number} a
 * @param {number} b
 * @param {number} c
 * @return {string}
 */
function longestDiverseString(a, b, c) {
  const left = { a, b, c };
  let result = "";
  for (;;) {
    // Take the letter with the most copies left that would not make three in a row.
    const usable = ["a", "b", "c"]
      .filter((ch) => left[ch] > 0 && !result.endsWith(ch + ch))
      .sort((x, y) => left[y] - left[x]);
    if (usable.length === 0) return result;
    result += usable[0];
    left[usable[0]]--;
  }
}
