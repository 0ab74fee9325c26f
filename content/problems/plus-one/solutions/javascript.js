/**
 * @param {number[]} digits
 * @return {number[]}
 */
function plusOne(digits) {
  // The trailing 9s become 0s and the digit before them goes up by one.
  let i = digits.length - 1;
  while (i >= 0 && digits[i] === 9) i--;
  if (i < 0) return [1, ...new Array(digits.length).fill(0)];
  return [...digits.slice(0, i), digits[i] + 1, ...new Array(digits.length - 1 - i).fill(0)];
}
