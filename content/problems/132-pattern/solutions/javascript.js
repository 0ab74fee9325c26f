/**
 * @param {number[]} nums
 * @return {boolean}
 */
function find132pattern(nums) {
  // Keep intervals [low, high]: `low` is the smallest value before `high`, i.e. a "1" and a "3".
  // A new value that falls strictly inside one of them is a "2".
  const intervals = [];
  let lowest = Infinity;
  for (const x of nums) {
    if (x < lowest) {
      lowest = x;
      continue;
    }
    // Intervals that x swallows give nothing new: x with `lowest` covers them.
    while (intervals.length > 0 && intervals[intervals.length - 1][1] <= x) intervals.pop();
    const top = intervals[intervals.length - 1];
    if (top !== undefined && top[0] < x) return true;
    if (lowest < x) intervals.push([lowest, x]);
  }
  return false;
}
