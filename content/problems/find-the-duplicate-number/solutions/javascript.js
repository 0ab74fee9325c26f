/**
 * @param {number[]} nums
 * @return {number}
 */
function findDuplicate(nums) {
  // Follow i -> nums[i] from index 0. Two indices lead to the repeated value, so the walk runs into a
  // cycle that starts there. First measure the cycle's length with a marker that jumps forward at
  // powers of two, then send two walkers that far apart from 0: they meet at the cycle's start.
  let marker = 0;
  let runner = nums[0];
  let cycle = 1;
  let limit = 1;
  while (runner !== marker) {
    if (cycle === limit) {
      marker = runner;
      limit *= 2;
      cycle = 0;
    }
    runner = nums[runner];
    cycle++;
  }
  let ahead = 0;
  for (let i = 0; i < cycle; i++) ahead = nums[ahead];
  let behind = 0;
  while (ahead !== behind) {
    ahead = nums[ahead];
    behind = nums[behind];
  }
  return ahead;
}
