/**
 * @param {number[][]} intervals
 * @return {number}
 */
function removeCoveredIntervals(intervals) {
  // At most 1000 intervals: check each one against all the others.
  const covers = ([c, d], [a, b]) => c <= a && b <= d;
  let remaining = 0;
  for (let i = 0; i < intervals.length; i++) {
    const covered = intervals.some((other, j) => j !== i && covers(other, intervals[i]));
    if (!covered) remaining++;
  }
  return remaining;
}
