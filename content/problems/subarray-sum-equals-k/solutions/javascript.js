/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number}
 */
function subarraySum(nums, k) {
  const prefixCount = new Map([[0, 1]]);
  let running = 0;
  let total = 0;
  for (const x of nums) {
    running += x;
    total += prefixCount.get(running - k) ?? 0;
    prefixCount.set(running, (prefixCount.get(running) ?? 0) + 1);
  }
  return total;
}
