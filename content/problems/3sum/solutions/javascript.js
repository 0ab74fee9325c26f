/**
 * @param {number[]} nums
 * @return {number[][]}
 */
function threeSum(nums) {
  const sorted = [...nums].sort((a, b) => a - b);
  const n = sorted.length;
  const triplets = [];
  for (let first = 0; first < n - 2; first++) {
    if (first > 0 && sorted[first] === sorted[first - 1]) continue;
    // For a fixed smallest value, look for a pair summing to its negation from both ends.
    const need = -sorted[first];
    let left = first + 1;
    let right = n - 1;
    while (left < right) {
      const pair = sorted[left] + sorted[right];
      if (pair > need) {
        right--;
      } else if (pair < need) {
        left++;
      } else {
        triplets.push([sorted[first], sorted[left], sorted[right]]);
        const leftValue = sorted[left];
        while (left < right && sorted[left] === leftValue) left++;
      }
    }
  }
  return triplets;
}
