/**
 * @param {number[]} temperatures
 * @return {number[]}
 */
function dailyTemperatures(temperatures) {
  const n = temperatures.length;
  const wait = new Array(n).fill(0);
  // Walk backwards and jump along already-computed answers to find the next warmer day.
  for (let day = n - 2; day >= 0; day--) {
    let next = day + 1;
    while (next < n && temperatures[next] <= temperatures[day]) {
      next = wait[next] === 0 ? n : next + wait[next];
    }
    if (next < n) wait[day] = next - day;
  }
  return wait;
}
