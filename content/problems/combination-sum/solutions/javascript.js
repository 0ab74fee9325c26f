/**
 * @param {number[]} candidates
 * @param {number} target
 * @return {number[][]}
 */
function combinationSum(candidates, target) {
  // ways[s] lists every combination summing to s. Taking the candidates one at a time in the
  // outer loop builds each combination in a single order, so none is counted twice.
  const ways = Array.from({ length: target + 1 }, () => []);
  ways[0].push([]);
  for (const coin of candidates) {
    for (let sum = coin; sum <= target; sum++) {
      for (const combo of ways[sum - coin]) ways[sum].push([...combo, coin]);
    }
  }
  return ways[target];
}
