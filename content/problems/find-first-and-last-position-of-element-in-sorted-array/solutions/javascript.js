/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number[]}
 */
function searchRange(nums, target) {
  // Binary search that keeps going after a hit, towards the left or the right end of the run.
  const find = (leftmost) => {
    let lo = 0;
    let hi = nums.length - 1;
    let found = -1;
    while (lo <= hi) {
      const mid = (lo + hi) >> 1;
      if (nums[mid] === target) {
        found = mid;
        if (leftmost) hi = mid - 1;
        else lo = mid + 1;
      } else if (nums[mid] < target) {
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return found;
  };
  return [find(true), find(false)];
}
