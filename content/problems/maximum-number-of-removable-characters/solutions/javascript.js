/**
 * @param {string} s
 * @param {string} p
 * @param {number[]} removable
 * @return {number}
 */
function maximumRemovals(s, p, removable) {
  // removedAt[i] = the step at which index i is removed (Infinity if never).
  const removedAt = new Array(s.length).fill(Infinity);
  removable.forEach((index, step) => {
    removedAt[index] = step;
  });
  const keepsP = (k) => {
    let j = 0;
    for (let i = 0; i < s.length && j < p.length; i++) {
      if (removedAt[i] >= k && s[i] === p[j]) j++;
    }
    return j === p.length;
  };
  let low = 0;
  let high = removable.length;
  let best = 0;
  while (low <= high) {
    const mid = (low + high) >> 1;
    if (keepsP(mid)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}
