/**
 * @param {string[]} words
 * @param {string} order
 * @return {boolean}
 */
function isAlienSorted(words, order) {
  const rank = new Map([...order].map((letter, i) => [letter, i]));
  for (let w = 0; w + 1 < words.length; w++) {
    const a = words[w];
    const b = words[w + 1];
    let decided = false;
    for (let i = 0; i < Math.min(a.length, b.length); i++) {
      if (a[i] === b[i]) continue;
      if (rank.get(a[i]) > rank.get(b[i])) return false;
      decided = true;
      break;
    }
    // Same letters up to the shorter length: the longer word must not come first.
    if (!decided && a.length > b.length) return false;
  }
  return true;
}
