/**
 * @param {number[]} nums
 * @return {string}
 */
function largestNumber(nums) {
  const parts = nums.map(String).sort((a, b) => {
    const ab = a + b;
    const ba = b + a;
    return ab === ba ? 0 : ab > ba ? -1 : 1;
  });
  // Strip leading zeros, keeping one zero if that is all there is.
  return parts.join("").replace(/^0+(?=.)/, "");
}
