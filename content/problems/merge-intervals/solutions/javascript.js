/**
 * @param {number[][]} intervals
 * @return {number[][]}
 */
function merge(intervals) {
  // Sweep the line: +1 where an interval opens, -1 after it closes. Openings sort before closings at the
  // same point, so intervals that share a point stay joined.
  const events = [];
  for (const [start, end] of intervals) {
    events.push([start, 0]);
    events.push([end, 1]);
  }
  events.sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  const result = [];
  let open = 0;
  let from = 0;
  for (const [point, kind] of events) {
    if (kind === 0) {
      if (open === 0) from = point;
      open++;
    } else if (--open === 0) {
      result.push([from, point]);
    }
  }
  return result;
}
