/**
 * @param {number} n
 * @return {Function} counter
 */
function createCounter(n) {
  // The closure keeps its own copy of n; each call hands it out and then moves it on.
  return function counter() {
    return n++;
  };
}
