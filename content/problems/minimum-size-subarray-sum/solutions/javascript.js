/**
 * @param {number} target
 * @param {number[]} nums
 * @return {number}
 */
function minSubArrayLen(target, nums) {
  // prefix[i] is the sum of the first i values; it rises strictly, so binary search for each start.
  const prefix = [0];
  for (const x of nums) prefix.push(prefix[prefix.length - 1] + x);
  let shortest = Infinity;
  for (let start = 0; start < nums.length; start++) {
    const goal = prefix[start] + target;
    let lo = start + 1;
    let hi = nums.length + 1;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (prefix[mid] >= goal) hi = mid;
      else lo = mid + 1;
    }
    if (lo <= nums.length) shortest = Math.min(shortest, lo - start);
  }
  return shortest === Infinity ? 0 : shortest;
}
