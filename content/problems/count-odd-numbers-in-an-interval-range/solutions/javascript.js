/**
 * @param {number} low
 * @param {number} high
 * @return {number}
 */
function countOdds(low, high) {
  // Half of the numbers in the range are odd; an odd range length gives one extra when it starts on an odd number.
  const length = high - low + 1;
  return Math.floor(length / 2) + (length % 2 === 1 && low % 2 === 1 ? 1 : 0);
}
