/**
 * @param {number[]} nums
 * @return {number}
 */
function minimizeArrayValue(nums) {
  // Binary search on the answer: can every element be brought down to `limit`?
  // Walk from the right and push any excess over `limit` one step left.
  const fits = (limit) => {
    let excess = 0;
    for (let i = nums.length - 1; i > 0; i--) {
      excess = Math.max(0, nums[i] + excess - limit);
    }
    return nums[0] + excess <= limit;
  };
  let low = 0;
  let high = 0;
  for (const value of nums) high = Math.max(high, value);
  while (low < high) {
    const mid = Math.floor((low + high) / 2);
    if (fits(mid)) high = mid;
    else low = mid + 1;
  }
  return low;
}
