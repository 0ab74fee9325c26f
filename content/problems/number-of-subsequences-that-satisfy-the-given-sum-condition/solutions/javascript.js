/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number}
 */
function numSubseq(nums, target) {
  const MOD = 1_000_000_007;
  const sorted = [...nums].sort((a, b) => a - b);
  const n = sorted.length;
  const powerOfTwo = [1];
  for (let i = 1; i < n; i++) powerOfTwo.push((powerOfTwo[i - 1] * 2) % MOD);

  let total = 0;
  let right = n - 1;
  for (let left = 0; left < n; left++) {
    // Shrink the right end until the pair fits; it never needs to grow again as left increases.
    while (right >= left && sorted[left] + sorted[right] > target) right--;
    if (right < left) break;
    total = (total + powerOfTwo[right - left]) % MOD;
  }
  return total;
}
