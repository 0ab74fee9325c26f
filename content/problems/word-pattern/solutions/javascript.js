/**
 * @param {string} pattern
 * @param {string} s
 * @return {boolean}
 */
function wordPattern(pattern, s) {
  const words = s.split(" ");
  if (words.length !== pattern.length) return false;
  const wordOf = new Map();
  const letterOf = new Map();
  for (let i = 0; i < words.length; i++) {
    const letter = pattern[i];
    const word = words[i];
    if (wordOf.has(letter) && wordOf.get(letter) !== word) return false;
    if (letterOf.has(word) && letterOf.get(word) !== letter) return false;
    wordOf.set(letter, word);
    letterOf.set(word, letter);
  }
  return true;
}
