/**
 * @param {number[][]} trips
 * @param {number} capacity
 * @return {boolean}
 */
function carPooling(trips, capacity) {
  // Walk through boardings in order of position; drop off every group whose stop has been reached first.
  const byStart = [...trips].sort((a, b) => a[1] - b[1]);
  const byEnd = [...trips].sort((a, b) => a[2] - b[2]);
  let aboard = 0;
  let e = 0;
  for (const [passengers, from] of byStart) {
    while (e < byEnd.length && byEnd[e][2] <= from) aboard -= byEnd[e++][0];
    aboard += passengers;
    if (aboard > capacity) return false;
  }
  return true;
}
