type Counter = () => number;

function createCounter(n: number): Counter {
  let next = n;
  return () => next++;
}
