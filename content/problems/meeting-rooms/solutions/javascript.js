/**
 * @param {number[][]} intervals
 * @return {boolean}
 */
function canAttendMeetings(intervals) {
  const starts = intervals.map((m) => m[0]).sort((a, b) => a - b);
  const ends = intervals.map((m) => m[1]).sort((a, b) => a - b);
  // The i-th meeting to start must begin no earlier than the (i-1)-th meeting to end.
  for (let i = 1; i < starts.length; i++) {
    if (starts[i] < ends[i - 1]) return false;
  }
  return true;
}
