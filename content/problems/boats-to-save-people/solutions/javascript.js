/**
 * @param {number[]} people
 * @param {number} limit
 * @return {number}
 */
function numRescueBoats(people, limit) {
  const byWeight = [...people].sort((a, b) => b - a);
  let boats = 0;
  let lightest = byWeight.length - 1;
  for (let i = 0; i <= lightest; i++) {
    boats++;
    if (i < lightest && byWeight[i] + byWeight[lightest] <= limit) lightest--;
  }
  return boats;
}
