/**
 * @param {string} S
 * @return {number[]}
 */
function partitionLabels(S) {
  // Each letter spans an interval from its first to its last occurrence; merge overlapping intervals.
  const first = new Map();
  const last = new Map();
  for (let i = 0; i < S.length; i++) {
    if (!first.has(S[i])) first.set(S[i], i);
    last.set(S[i], i);
  }
  const sizes = [];
  let start = 0;
  let end = -1;
  for (const [letter, from] of first) {
    // Map keeps insertion order, so the intervals come sorted by their start.
    if (from > end && end >= 0) {
      sizes.push(end - start + 1);
      start = from;
    }
    end = Math.max(end, last.get(letter));
  }
  sizes.push(end - start + 1);
  return sizes;
}
