/**
 * @param {string[]} nums
 * @return {string}
 */
function findDifferentBinaryString(nums) {
  // n strings cannot cover all n + 1 numbers 0..n, so one of them is missing.
  const n = nums.length;
  const present = new Set(nums.map((s) => parseInt(s, 2)));
  for (let value = 0; value <= n; value++) {
    if (!present.has(value)) return value.toString(2).padStart(n, "0");
  }
  return ""; // unreachable
}
