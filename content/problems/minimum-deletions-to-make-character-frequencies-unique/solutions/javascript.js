/**
 * @param {string} s
 * @return {number}
 */
function minDeletions(s) {
  const counts = new Array(26).fill(0);
  for (const ch of s) counts[ch.charCodeAt(0) - 97]++;
  // Largest first: each frequency may be at most one below the one kept before it.
  counts.sort((a, b) => b - a);
  let deletions = 0;
  let allowed = Infinity;
  for (const count of counts) {
    if (count === 0) break;
    const kept = Math.max(0, Math.min(count, allowed));
    deletions += count - kept;
    allowed = kept - 1;
  }
  return deletions;
}
