/**
 * @param {number} init
 * @return {{increment: Function, decrement: Function, reset: Function}}
 */
function createCounter(init) {
  // All three functions close over the same variable, so they share one current value.
  let current = init;
  return {
    increment: () => ++current,
    decrement: () => --current,
    reset: () => (current = init),
  };
}
