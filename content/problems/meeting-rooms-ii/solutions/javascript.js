/**
 * @param {number[][]} intervals
 * @return {number}
 */
function minMeetingRooms(intervals) {
  // Count meetings running at each moment: walk the sorted starts, and let every end at or before
  // the current start give its room back first.
  const starts = intervals.map((m) => m[0]).sort((a, b) => a - b);
  const ends = intervals.map((m) => m[1]).sort((a, b) => a - b);
  let running = 0;
  let most = 0;
  let e = 0;
  for (const start of starts) {
    while (ends[e] <= start) {
      running--;
      e++;
    }
    running++;
    most = Math.max(most, running);
  }
  return most;
}
