/**
 * @param {number[]} nums
 * @return {boolean}
 */
function canJump(nums) {
  // The farthest index reachable so far; every index up to it is reachable too.
  let farthest = 0;
  for (let i = 0; i < nums.length; i++) {
    if (i > farthest) return false;
    farthest = Math.max(farthest, i + nums[i]);
  }
  return true;
}
