/**
 * @param {string[]} words
 * @return {string}
 */
function alienOrder(words) {
  const before = new Map(); // letter -> letters that must come before it
  for (const word of words) for (const letter of word) if (!before.has(letter)) before.set(letter, new Set());
  for (let i = 0; i + 1 < words.length; i++) {
    const [a, b] = [words[i], words[i + 1]];
    const k = [...a].findIndex((letter, j) => j < b.length && letter !== b[j]);
    if (k === -1) {
      if (a.length > b.length) return ""; // the longer word comes first, but its prefix should
      continue;
    }
    before.get(b[k]).add(a[k]);
  }
  // Depth-first: a letter is written after every letter that must precede it.
  const state = new Map(); // undefined = new, 1 = in progress, 2 = written
  const out = [];
  const place = (letter) => {
    if (state.get(letter) === 2) return true;
    if (state.get(letter) === 1) return false; // a cycle of "comes before"
    state.set(letter, 1);
    for (const earlier of before.get(letter)) if (!place(earlier)) return false;
    state.set(letter, 2);
    out.push(letter);
    return true;
  };
  for (const letter of before.keys()) if (!place(letter)) return "";
  return out.join("");
}
