/**
 * @param {string} s
 * @return {string}
 */
function reorganizeString(s) {
  const count = new Map();
  for (const ch of s) count.set(ch, (count.get(ch) ?? 0) + 1);
  const letters = [...count.keys()].sort((a, b) => count.get(b) - count.get(a) || (a < b ? -1 : 1));
  // A letter filling more than half the positions (rounded up) cannot be kept apart.
  if (count.get(letters[0]) > Math.ceil(s.length / 2)) return "";
  // Fill the even positions first, then the odd ones, starting with the most frequent letter:
  // copies of one letter then always land two or more positions apart.
  const result = new Array(s.length);
  let pos = 0;
  for (const ch of letters) {
    for (let c = count.get(ch); c > 0; c--) {
      if (pos >= s.length) pos = 1;
      result[pos] = ch;
      pos += 2;
    }
  }
  return result.join("");
}
