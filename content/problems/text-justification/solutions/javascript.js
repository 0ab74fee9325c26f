/**
 * @param {string[]} words
 * @param {number} maxWidth
 * @return {string[]}
 */
function fullJustify(words, maxWidth) {
  // First split the words into lines, then format each line.
  const groups = [];
  let current = [];
  let letters = 0;
  for (const word of words) {
    if (current.length && letters + current.length + word.length > maxWidth) {
      groups.push({ words: current, letters });
      current = [];
      letters = 0;
    }
    current.push(word);
    letters += word.length;
  }
  groups.push({ words: current, letters });

  return groups.map(({ words: line, letters: used }, index) => {
    const isLast = index === groups.length - 1;
    if (isLast || line.length === 1) return line.join(" ").padEnd(maxWidth, " ");
    const gaps = line.length - 1;
    const free = maxWidth - used;
    let out = line[0];
    for (let g = 0; g < gaps; g++) {
      const width = Math.floor(free / gaps) + (g < free % gaps ? 1 : 0);
      out += " ".repeat(width) + line[g + 1];
    }
    return out;
  });
}
