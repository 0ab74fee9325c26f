/**
 * @param {string} num
 * @param {number} k
 * @return {string}
 */
function removeKdigits(num, k) {
  const stack = [];
  let removals = k;
  for (const digit of num) {
    // Dropping an earlier, larger digit makes every number that follows smaller.
    while (removals > 0 && stack.length > 0 && stack[stack.length - 1] > digit) {
      stack.pop();
      removals--;
    }
    stack.push(digit);
  }
  const digits = stack.slice(0, num.length - k);
  let start = 0;
  while (start < digits.length - 1 && digits[start] === "0") start++;
  return digits.length === 0 ? "0" : digits.slice(start).join("");
}
