/**
 * @param {number[]} arr
 * @param {number} k
 * @param {number} x
 * @return {number[]}
 */
function findClosestElements(arr, k, x) {
  // Start from the whole array and drop the farther end until k elements remain.
  let left = 0;
  let right = arr.length - 1;
  while (right - left + 1 > k) {
    const leftGap = Math.abs(arr[left] - x);
    const rightGap = Math.abs(arr[right] - x);
    if (rightGap >= leftGap) right--;
    else left++;
  }
  return arr.slice(left, right + 1);
}
