/**
 * @param {string[]} ideas
 * @return {number}
 */
function distinctNames(ideas) {
  const present = new Set(ideas);
  // usable[a][b]: ideas starting with letter a whose ending, given first letter b, is not an idea.
  const usable = Array.from({ length: 26 }, () => new Array(26).fill(0));
  for (const idea of ideas) {
    const a = idea.charCodeAt(0) - 97;
    const rest = idea.slice(1);
    for (let b = 0; b < 26; b++) {
      if (!present.has(String.fromCharCode(97 + b) + rest)) usable[a][b]++;
    }
  }
  let names = 0;
  for (let a = 0; a < 26; a++) {
    for (let b = 0; b < 26; b++) {
      if (a !== b) names += usable[a][b] * usable[b][a];
    }
  }
  return names;
}
