/**
 * @param {string} beginWord
 * @param {string} endWord
 * @param {string[]} wordList
 * @return {number}
 */
function ladderLength(beginWord, endWord, wordList) {
  const unused = new Set(wordList);
  if (!unused.has(endWord)) return 0;
  const letters = "abcdefghijklmnopqrstuvwxyz";
  let level = [beginWord];
  // Breadth-first: try every one-letter change and keep those still in the dictionary.
  for (let length = 1; level.length > 0; length++) {
    const next = [];
    for (const word of level) {
      if (word === endWord) return length;
      for (let i = 0; i < word.length; i++) {
        for (const letter of letters) {
          if (letter === word[i]) continue;
          const candidate = word.slice(0, i) + letter + word.slice(i + 1);
          if (unused.has(candidate)) {
            unused.delete(candidate);
            next.push(candidate);
          }
        }
      }
    }
    level = next;
  }
  return 0;
}
