/**
 * @param {number[]} nums
 * @return {number[][]}
 */
function permuteUnique(nums) {
  // Start from the smallest arrangement and step to the next larger one in lexicographic order;
  // equal values never produce the same arrangement twice this way.
  const arr = [...nums].sort((a, b) => a - b);
  const result = [];
  for (;;) {
    result.push([...arr]);
    let i = arr.length - 2;
    while (i >= 0 && arr[i] >= arr[i + 1]) i--;
    if (i < 0) return result;
    let j = arr.length - 1;
    while (arr[j] <= arr[i]) j--;
    [arr[i], arr[j]] = [arr[j], arr[i]];
    // The tail after i is in decreasing order; reversing it makes it the smallest possible tail.
    for (let l = i + 1, r = arr.length - 1; l < r; l++, r--) [arr[l], arr[r]] = [arr[r], arr[l]];
  }
}
