/**
 * @param {number[]} nums
 * @return {number}
 */
function findNumberOfLIS(nums) {
  const n = nums.length;
  // best[i] = [length, ways]: the longest increasing run that starts at i, and how many reach it.
  const best = new Array(n);
  for (let i = n - 1; i >= 0; i--) {
    let length = 1;
    let ways = 1;
    for (let j = i + 1; j < n; j++) {
      if (nums[j] <= nums[i]) continue;
      const [len, w] = best[j];
      if (len + 1 > length) {
        length = len + 1;
        ways = w;
      } else if (len + 1 === length) {
        ways += w;
      }
    }
    best[i] = [length, ways];
  }
  const longest = Math.max(...best.map(([len]) => len));
  return best.reduce((total, [len, w]) => (len === longest ? total + w : total), 0);
}
