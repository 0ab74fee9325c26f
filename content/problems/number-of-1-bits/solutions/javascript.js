/**
 * @param {number} n
 * @return {number}
 */
function hammingWeight(n) {
  // Look at the lowest bit, then shift it out.
  let count = 0;
  while (n !== 0) {
    count += n & 1;
    n >>>= 1;
  }
  return count;
}
