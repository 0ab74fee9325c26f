interface Tally {
  increment: () => number;
  decrement: () => number;
  reset: () => number;
}

function createCounter(init: number): Tally {
  let current = init;
  return {
    increment() {
      current += 1;
      return current;
    },
    decrement() {
      current -= 1;
      return current;
    },
    reset() {
      current = init;
      return current;
    },
  };
}
