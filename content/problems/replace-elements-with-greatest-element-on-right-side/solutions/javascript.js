/**
 * @param {number[]} arr
 * @return {number[]}
 */
function replaceElements(arr) {
  const out = arr.slice();
  let maxToRight = -1;
  for (let i = out.length - 1; i >= 0; i--) {
    const current = out[i];
    out[i] = maxToRight;
    if (current > maxToRight) maxToRight = current;
  }
  return out;
}
