/**
 * @param {number[]} days
 * @param {number[]} costs
 * @return {number}
 */
function mincostTickets(days, costs) {
  const n = days.length;
  const lengths = [1, 7, 30];
  // best[i]: the cheapest cover for the trips from index i on; a pass bought on days[i] skips every trip
  // it covers.
  const best = new Array(n + 1).fill(0);
  for (let i = n - 1; i >= 0; i--) {
    best[i] = Infinity;
    let j = i;
    for (let p = 0; p < 3; p++) {
      while (j < n && days[j] < days[i] + lengths[p]) j++;
      best[i] = Math.min(best[i], costs[p] + best[j]);
    }
  }
  return best[0];
}
