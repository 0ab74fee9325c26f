/**
 * @param {number[]} nums
 * @return {number[]}
 */
function productExceptSelf(nums) {
  const n = nums.length;
  // Fill the output with the products of everything to the right, then sweep in the products to the left.
  const out = new Array(n).fill(1);
  for (let i = n - 2; i >= 0; i--) out[i] = out[i + 1] * nums[i + 1];
  let leftProduct = 1;
  for (let i = 0; i < n; i++) {
    // `+ 0` turns a negative zero into 0.
    out[i] = out[i] * leftProduct + 0;
    leftProduct *= nums[i];
  }
  return out;
}
