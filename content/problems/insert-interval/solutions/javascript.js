/**
 * @param {number[][]} intervals
 * @param {number[]} newInterval
 * @return {number[][]}
 */
function insert(intervals, newInterval) {
  // Binary search for the first interval that ends at or after the new start,
  // and for the first one that starts after the new end; everything between them merges.
  const firstEndingFrom = (x) => {
    let lo = 0;
    let hi = intervals.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (intervals[mid][1] < x) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  const firstStartingAfter = (x) => {
    let lo = 0;
    let hi = intervals.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (intervals[mid][0] <= x) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  const [newStart, newEnd] = newInterval;
  const left = firstEndingFrom(newStart);
  const right = firstStartingAfter(newEnd);
  let merged = [newStart, newEnd];
  if (left < right) {
    merged = [Math.min(newStart, intervals[left][0]), Math.max(newEnd, intervals[right - 1][1])];
  }
  return [...intervals.slice(0, left).map((iv) => [...iv]), merged, ...intervals.slice(right).map((iv) => [...iv])];
}
