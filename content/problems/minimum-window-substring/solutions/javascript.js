/**
 * @param {string} s
 * @param {string} t
 * @return {string}
 */
function minWindow(s, t) {
  const required = new Map();
  for (const ch of t) required.set(ch, (required.get(ch) ?? 0) + 1);
  const have = new Map();
  let satisfied = 0; // distinct characters whose count in the window is high enough
  let bestStart = 0;
  let bestLength = Infinity;
  let left = 0;
  for (let right = 0; right < s.length; right++) {
    const ch = s[right];
    if (!required.has(ch)) continue;
    have.set(ch, (have.get(ch) ?? 0) + 1);
    if (have.get(ch) === required.get(ch)) satisfied++;
    while (satisfied === required.size) {
      // Only the position is kept; the text is cut once at the end.
      if (right - left + 1 < bestLength) {
        bestStart = left;
        bestLength = right - left + 1;
      }
      const out = s[left++];
      if (required.has(out)) {
        if (have.get(out) === required.get(out)) satisfied--;
        have.set(out, have.get(out) - 1);
      }
    }
  }
  return bestLength === Infinity ? "" : s.slice(bestStart, bestStart + bestLength);
}
