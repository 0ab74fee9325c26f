/**
 * @param {number[]} nums
 * @return {number[][]}
 */
function subsetsWithDup(nums) {
  // Group equal values; a subset takes between 0 and count copies of each distinct value.
  const counts = new Map();
  for (const x of nums) counts.set(x, (counts.get(x) ?? 0) + 1);
  const values = [...counts.keys()].sort((a, b) => a - b);
  let result = [[]];
  for (const v of values) {
    const next = [];
    for (const subset of result) {
      for (let copies = 0; copies <= counts.get(v); copies++) {
        next.push([...subset, ...new Array(copies).fill(v)]);
      }
    }
    result = next;
  }
  return result;
}
