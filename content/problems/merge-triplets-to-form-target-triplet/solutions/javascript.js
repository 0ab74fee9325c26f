/**
 * @param {number[][]} triplets
 * @param {number[]} target
 * @return {boolean}
 */
function mergeTriplets(triplets, target) {
  // Merge every triplet that fits under the target; the result equals the target exactly when it is reachable.
  const merged = [0, 0, 0];
  for (const t of triplets) {
    if (t[0] <= target[0] && t[1] <= target[1] && t[2] <= target[2]) {
      for (let k = 0; k < 3; k++) merged[k] = Math.max(merged[k], t[k]);
    }
  }
  return merged[0] === target[0] && merged[1] === target[1] && merged[2] === target[2];
}
