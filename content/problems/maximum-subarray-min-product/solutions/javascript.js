/**
 * @param {number[]} nums
 * @return {number}
 */
function maxSumMinProduct(nums) {
  const n = nums.length;
  // prefix[i]: the sum of the first i elements (at most 10^12, safe as a number).
  const prefix = [0];
  for (const x of nums) prefix.push(prefix[prefix.length - 1] + x);
  // left[i] and right[i]: the nearest indices outside which nums[i] stops being the minimum.
  const left = new Array(n).fill(-1);
  const right = new Array(n).fill(n);
  const stack = [];
  for (let i = 0; i < n; i++) {
    while (stack.length && nums[stack[stack.length - 1]] > nums[i]) right[stack.pop()] = i;
    left[i] = stack.length ? stack[stack.length - 1] : -1;
    stack.push(i);
  }
  // The product can exceed 2^53, so compare it as a BigInt.
  let best = 0n;
  for (let i = 0; i < n; i++) {
    const product = BigInt(nums[i]) * BigInt(prefix[right[i]] - prefix[left[i] + 1]);
    if (product > best) best = product;
  }
  return Number(best % 1000000007n);
}
