/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number[]}
 */
function maxSlidingWindow(nums, k) {
  // A ring of at most k indices whose values fall from head to tail: every index that a newer, larger
  // value makes hopeless is dropped, so the head is always the maximum of the current window.
  const ring = new Int32Array(k);
  let head = 0;
  let size = 0;
  const maxima = [];
  for (let i = 0; i < nums.length; i++) {
    if (size > 0 && ring[head] === i - k) {
      head = (head + 1) % k;
      size--;
    }
    while (size > 0 && nums[ring[(head + size - 1) % k]] <= nums[i]) size--;
    ring[(head + size) % k] = i;
    size++;
    if (i >= k - 1) maxima.push(nums[ring[head]]);
  }
  return maxima;
}
