/**
 * @param {number} n
 * @return {boolean}
 */
function isHappy(n) {
  const next = (x) => {
    let sum = 0;
    for (; x > 0; x = Math.floor(x / 10)) sum += (x % 10) ** 2;
    return sum;
  };
  // Tortoise and hare: the fast walker meets the slow one inside any loop, and 1 loops onto itself.
  let slow = n;
  let fast = next(n);
  while (fast !== 1 && slow !== fast) {
    slow = next(slow);
    fast = next(next(fast));
  }
  return fast === 1;
}
