/**
 * @param {number} n
 * @return {number}
 */
function climbStairs(n) {
  // Ways to end exactly on the step before and on the current step; the next step is reached from either.
  let before = 1; // step 0
  let current = 1; // step 1
  for (let step = 2; step <= n; step++) [before, current] = [current, before + current];
  return current;
}
