/**
 * @param {number[]} nums
 * @return {number}
 */
function findDuplicate(nums) {
  // Binary search on the value: if more than mid values are <= mid, the repeat is at most mid.
  let low = 1;
  let high = nums.length - 1;
  while (low < high) {
    const mid = Math.floor((low + high) / 2);
    let count = 0;
    for (const x of nums) if (x <= mid) count++;
    if (count > mid) high = mid;
    else low = mid + 1;
  }
  return low;
}
