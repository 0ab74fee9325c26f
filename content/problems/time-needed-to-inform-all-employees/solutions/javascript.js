/**
 * @param {number} n
 * @param {number} headID
 * @param {number[]} manager
 * @param {number[]} informTime
 * @return {number}
 */
function numOfMinutes(n, headID, manager, informTime) {
  // heardAt[i]: the minute at which employee i hears the news, found by climbing to an employee whose
  // minute is already known; each minute is computed once.
  const heardAt = new Array(n).fill(-1);
  heardAt[headID] = 0;
  let latest = 0;
  for (let i = 0; i < n; i++) {
    const path = [];
    let e = i;
    while (heardAt[e] === -1) {
      path.push(e);
      e = manager[e];
    }
    for (let k = path.length - 1; k >= 0; k--) {
      const employee = path[k];
      heardAt[employee] = heardAt[manager[employee]] + informTime[manager[employee]];
    }
    latest = Math.max(latest, heardAt[i]);
  }
  return latest;
}
