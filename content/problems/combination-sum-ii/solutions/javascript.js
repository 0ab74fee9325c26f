/**
 * @param {number[]} candidates
 * @param {number} target
 * @return {number[][]}
 */
function combinationSum2(candidates, target) {
  // Work with distinct values and how many copies of each exist; choose a copy count per value.
  const counts = new Map();
  for (const c of candidates) counts.set(c, (counts.get(c) ?? 0) + 1);
  const values = [...counts.keys()].sort((a, b) => a - b);
  const result = [];
  const combo = [];
  const choose = (index, remaining) => {
    if (remaining === 0) {
      result.push([...combo]);
      return;
    }
    if (index === values.length || values[index] > remaining) return;
    const v = values[index];
    // Take as many copies of v as fit, then fewer, down to none.
    const most = Math.min(counts.get(v), Math.floor(remaining / v));
    for (let k = 0; k < most; k++) combo.push(v);
    for (let k = most; k >= 0; k--) {
      choose(index + 1, remaining - k * v);
      if (k > 0) combo.pop();
    }
  };
  choose(0, target);
  return result;
}
