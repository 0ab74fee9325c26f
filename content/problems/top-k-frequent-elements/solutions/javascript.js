/**
 * @param {number[]} nums
 * @param {number} k
 * @return {number[]}
 */
function topKFrequent(nums, k) {
  const freq = new Map();
  for (const x of nums) freq.set(x, (freq.get(x) ?? 0) + 1);
  // byCount[c] lists the values seen exactly c times; no count exceeds nums.length, so no sort is needed.
  const byCount = Array.from({ length: nums.length + 1 }, () => []);
  for (const [value, c] of freq) byCount[c].push(value);
  const top = [];
  for (let c = nums.length; c > 0 && top.length < k; c--) top.push(...byCount[c]);
  return top.slice(0, k);
}
