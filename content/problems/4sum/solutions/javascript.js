/**
 * @param {number[]} nums
 * @param {number} target
 * @return {number[][]}
 */
function fourSum(nums, target) {
  const sorted = [...nums].sort((a, b) => a - b);
  const quads = [];

  // k-sum reduces to (k-1)-sum for each distinct first value, down to a two-pointer pair search.
  const kSum = (k, start, goal, chosen) => {
    if (k === 2) {
      let lo = start;
      let hi = sorted.length - 1;
      while (lo < hi) {
        const sum = sorted[lo] + sorted[hi];
        if (sum < goal) lo++;
        else if (sum > goal) hi--;
        else {
          quads.push([...chosen, sorted[lo], sorted[hi]]);
          do lo++; while (lo < hi && sorted[lo] === sorted[lo - 1]);
          hi--;
        }
      }
      return;
    }
    for (let i = start; i <= sorted.length - k; i++) {
      if (i > start && sorted[i] === sorted[i - 1]) continue;
      kSum(k - 1, i + 1, goal - sorted[i], [...chosen, sorted[i]]);
    }
  };

  kSum(4, 0, target, []);
  return quads;
}
