/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number}
 */
function combinationSum4(nums, target) {
  // countFrom(rest): sequences that sum to exactly `rest`, found by choosing the first element.
  const memo = new Map([[0, 1]]);
  const countFrom = (rest) => {
    if (memo.has(rest)) return memo.get(rest);
    let count = 0;
    for (const x of nums) {
      if (x <= rest) count += countFrom(rest - x);
    }
    memo.set(rest, count);
    return count;
  };
  return countFrom(target);
}
