/**
 * @param {number[]} nums
 * @return {number}
 */
function rob(nums) {
  // Two running totals over the houses seen so far: the best that takes the latest house, and the best that
  // leaves it. Taking a house is only allowed after leaving the one before.
  let take = 0;
  let leave = 0;
  for (const cash of nums) [take, leave] = [leave + cash, Math.max(take, leave)];
  return Math.max(take, leave);
}
