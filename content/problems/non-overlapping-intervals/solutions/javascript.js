/**
 * @param {number[][]} intervals
 * @return {number}
 */
function eraseOverlapIntervals(intervals) {
  // Sorted by start: when two intervals clash, drop the one that ends later, since it blocks more.
  const sorted = [...intervals].sort((a, b) => a[0] - b[0]);
  let removed = 0;
  let end = sorted[0][1];
  for (let i = 1; i < sorted.length; i++) {
    if (sorted[i][0] < end) {
      removed++;
      end = Math.min(end, sorted[i][1]);
    } else {
      end = sorted[i][1];
    }
  }
  return removed;
}
