/**
 * @param {string} customers
 * @return {number}
 */
function bestClosingTime(customers) {
  const n = customers.length;
  // idleBefore[j]: 'N' hours before j; missedFrom[j]: 'Y' hours from j on.
  const idleBefore = new Array(n + 1).fill(0);
  const missedFrom = new Array(n + 1).fill(0);
  for (let i = 0; i < n; i++) idleBefore[i + 1] = idleBefore[i] + (customers[i] === "N" ? 1 : 0);
  for (let i = n - 1; i >= 0; i--) missedFrom[i] = missedFrom[i + 1] + (customers[i] === "Y" ? 1 : 0);
  let bestHour = 0;
  for (let j = 1; j <= n; j++) {
    if (idleBefore[j] + missedFrom[j] < idleBefore[bestHour] + missedFrom[bestHour]) bestHour = j;
  }
  return bestHour;
}
