/**
 * @param {string[]} words
 * @return {string[]}
 */
function findAllConcatenatedWordsInADict(words) {
  // Parts are always shorter than the word they build, so checking the words by increasing length
  // against the shorter words already seen is enough.
  const sorted = [...words].sort((a, b) => a.length - b.length);
  const shorter = new Set();
  const result = [];
  const buildable = (word) => {
    if (shorter.size === 0) return false;
    const fromHere = new Array(word.length + 1).fill(false); // the suffix from i splits into parts
    fromHere[word.length] = true;
    for (let i = word.length - 1; i >= 0; i--) {
      for (let j = i + 1; j <= word.length && !fromHere[i]; j++) {
        fromHere[i] = fromHere[j] && shorter.has(word.slice(i, j));
      }
    }
    return fromHere[0];
  };
  for (const word of sorted) {
    if (buildable(word)) result.push(word);
    shorter.add(word);
  }
  return result;
}
