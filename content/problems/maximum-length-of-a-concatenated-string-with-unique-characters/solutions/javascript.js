/**
 * @param {string[]} arr
 * @return {number}
 */
function maxLength(arr) {
  const usable = arr.filter((w) => new Set(w).size === w.length);
  let best = 0;
  // Decide for each usable word in turn whether to take it, keeping the letters used so far.
  const choose = (i, letters) => {
    if (i === usable.length) {
      best = Math.max(best, letters.size);
      return;
    }
    const word = usable[i];
    if ([...word].every((ch) => !letters.has(ch))) {
      choose(i + 1, new Set([...letters, ...word]));
    }
    choose(i + 1, letters);
  };
  choose(0, new Set());
  return best;
}
