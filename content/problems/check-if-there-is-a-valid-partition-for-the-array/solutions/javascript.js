/**
 * @param {number[]} nums
 * @return {boolean}
 */
function validPartition(nums) {
  const n = nums.length;
  // fits(i): the elements from index i to the end can be cut into valid subarrays. Only the next three
  // values are ever needed, so three variables slide backwards through the array.
  let fits1 = true; // fits(i + 1); at the start i + 1 = n, the empty rest
  let fits2 = false; // fits(i + 2)
  let fits3 = false; // fits(i + 3)
  for (let i = n - 1; i >= 0; i--) {
    let fits = i + 1 < n && nums[i] === nums[i + 1] && fits2;
    if (!fits && i + 2 < n && fits3) {
      const [a, b, c] = [nums[i], nums[i + 1], nums[i + 2]];
      fits = (a === b && b === c) || (b === a + 1 && c === b + 1);
    }
    [fits1, fits2, fits3] = [fits, fits1, fits2];
  }
  return fits1;
}
