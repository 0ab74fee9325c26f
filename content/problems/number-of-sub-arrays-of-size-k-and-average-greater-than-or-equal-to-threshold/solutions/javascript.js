/**
 * @param {number[]} arr
 * @param {number} k
 * @param {number} threshold
 * @return {number}
 */
function numOfSubarrays(arr, k, threshold) {
  let sum = 0;
  let warm = 0;
  for (let right = 0; right < arr.length; right++) {
    sum += arr[right];
    if (right >= k) sum -= arr[right - k];
    if (right >= k - 1 && sum >= k * threshold) warm++;
  }
  return warm;
}
