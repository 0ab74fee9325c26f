/**
 * @param {string[]} tokens
 * @return {number}
 */
function evalRPN(tokens) {
  const apply = {
    "+": (a, b) => a + b,
    "-": (a, b) => a - b,
    "*": (a, b) => a * b,
    "/": (a, b) => Math.trunc(a / b),
  };
  const values = [];
  for (const token of tokens) {
    if (token in apply) {
      const b = values.pop();
      const a = values.pop();
      values.push(apply[token](a, b));
    } else {
      values.push(Number(token));
    }
  }
  return values.pop();
}
