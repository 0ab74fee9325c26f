/**
 * @param {number[]} nums
 * @param {number} k
 * @return {void}
 */
function rotate(nums, k) {
  const n = nums.length;
  const shift = k % n;
  if (shift === 0) return;
  // Follow each cycle of moves i -> (i + shift) % n, carrying one value at a time.
  let moved = 0;
  for (let start = 0; moved < n; start++) {
    let index = start;
    let carried = nums[start];
    do {
      const next = (index + shift) % n;
      const displaced = nums[next];
      nums[next] = carried;
      carried = displaced;
      index = next;
      moved++;
    } while (index !== start);
  }
}
