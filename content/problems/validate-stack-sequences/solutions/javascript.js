/**
 * @param {number[]} pushed
 * @param {number[]} popped
 * @return {boolean}
 */
function validateStackSequences(pushed, popped) {
  // Reuse the front of `pushed` as the stack: `top` is the number of plates currently stacked.
  const stack = [...pushed];
  let top = 0;
  let j = 0;
  for (const value of pushed) {
    stack[top++] = value;
    while (top > 0 && stack[top - 1] === popped[j]) {
      top--;
      j++;
    }
  }
  return j === popped.length;
}
