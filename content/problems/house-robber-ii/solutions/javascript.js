/**
 * @param {number[]} nums
 * @return {number}
 */
function rob(nums) {
  const n = nums.length;
  if (n === 1) return nums[0];
  // Best total on the straight run of houses from index `from` to index `to`, both included.
  const straight = (from, to) => {
    let take = 0; // best total that takes the current house
    let skip = 0; // best total that leaves it
    for (let i = from; i <= to; i++) {
      [take, skip] = [skip + nums[i], Math.max(take, skip)];
    }
    return Math.max(take, skip);
  };
  // Leave out the first house or the last one: they cannot both be taken.
  return Math.max(straight(0, n - 2), straight(1, n - 1));
}
