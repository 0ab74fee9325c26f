/**
 * @param {number[]} nums
 * @param {number} p
 * @return {number}
 */
function minimizeMax(nums, p) {
  const sorted = [...nums].sort((a, b) => a - b);
  // Can we form p pairs whose gaps are all at most limit?
  const enough = (limit) => {
    let made = 0;
    for (let i = 1; i < sorted.length && made < p; i++) {
      if (sorted[i] - sorted[i - 1] <= limit) {
        made++;
        i++; // both elements are used up
      }
    }
    return made >= p;
  };
  let low = 0;
  let high = sorted[sorted.length - 1] - sorted[0];
  while (low < high) {
    const mid = Math.floor((low + high) / 2);
    if (enough(mid)) high = mid;
    else low = mid + 1;
  }
  return low;
}
