/**
 * @param {number[]} arr
 * @return {number}
 */
function maxTurbulenceSize(arr) {
  // Sliding window: `start` is the first index of the current turbulent stretch.
  let best = 1;
  let start = 0;
  for (let i = 1; i < arr.length; i++) {
    const step = Math.sign(arr[i] - arr[i - 1]);
    if (step === 0) {
      start = i;
    } else if (i >= 2 && step === Math.sign(arr[i - 1] - arr[i - 2])) {
      // Two steps in the same direction: the stretch restarts at the previous element.
      start = i - 1;
    }
    best = Math.max(best, i - start + 1);
  }
  return best;
}
