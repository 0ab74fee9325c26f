/**
 * @param {number[]} fruits
 * @return {number}
 */
function totalFruit(fruits) {
  // Track the two kinds of the current run and how long the last kind has repeated at its end.
  let first = -1;
  let second = -1;
  let run = 0;
  let tailRun = 0;
  let best = 0;
  for (const kind of fruits) {
    if (kind === first || kind === second) {
      run++;
    } else {
      // A third kind: the new run keeps only the repeated tail of the last kind.
      run = tailRun + 1;
    }
    if (kind === second) {
      tailRun++;
    } else {
      tailRun = 1;
      first = second;
      second = kind;
    }
    best = Math.max(best, run);
  }
  return best;
}
