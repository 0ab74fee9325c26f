/**
 * @param {number[]} gas
 * @param {number[]} cost
 * @return {number}
 */
function canCompleteCircuit(gas, cost) {
  // The start must come right after the point where the running balance is lowest:
  // from there, every partial balance is at least as high as at that low point.
  let balance = 0;
  let lowest = Infinity;
  let lowestAt = 0;
  for (let i = 0; i < gas.length; i++) {
    balance += gas[i] - cost[i];
    if (balance < lowest) {
      lowest = balance;
      lowestAt = i;
    }
  }
  if (balance < 0) return -1;
  return (lowestAt + 1) % gas.length;
}
