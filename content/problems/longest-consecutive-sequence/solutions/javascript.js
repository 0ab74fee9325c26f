/**
 * @param {number[]} nums
 * @return {number}
 */
function longestConsecutive(nums) {
  // runAt maps the two ends of every known run to that run's length.
  const runAt = new Map();
  let best = 0;
  for (const x of nums) {
    if (runAt.has(x)) continue;
    const left = runAt.get(x - 1) ?? 0;
    const right = runAt.get(x + 1) ?? 0;
    const length = left + 1 + right;
    runAt.set(x, length);
    runAt.set(x - left, length);
    runAt.set(x + right, length);
    best = Math.max(best, length);
  }
  return best;
}
