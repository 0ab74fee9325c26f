/**
 * @param {number[]} num
 * @param {number} k
 * @return {number[]}
 */
function addToArrayForm(num, k) {
  // Column addition of two digit lists, both aligned at their last digit.
  const other = String(k).split("").map(Number);
  const result = [];
  let carry = 0;
  let i = num.length - 1;
  let j = other.length - 1;
  while (i >= 0 || j >= 0 || carry > 0) {
    const sum = (i >= 0 ? num[i--] : 0) + (j >= 0 ? other[j--] : 0) + carry;
    result.push(sum % 10);
    carry = sum >= 10 ? 1 : 0;
  }
  return result.reverse();
}
