/**
 * @param {number[]} weights
 * @param {number} days
 * @return {number}
 */
function shipWithinDays(weights, days) {
  const fits = (limit) => {
    let used = 1;
    let load = 0;
    for (const w of weights) {
      load += w;
      if (load > limit) {
        used++;
        load = w;
        if (used > days) return false;
      }
    }
    return true;
  };
  let low = Math.max(...weights);
  let high = weights.reduce((a, b) => a + b, 0);
  while (low < high) {
    const mid = Math.floor((low + high) / 2);
    if (fits(mid)) high = mid;
    else low = mid + 1;
  }
  return low;
}
