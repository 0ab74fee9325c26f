/**
 * @param {number[]} nums
 * @return {number[][]}
 */
function permute(nums) {
  // Fix positions from the left: swap each remaining element into position `start`, recurse, swap back.
  const arr = [...nums];
  const result = [];
  const fix = (start) => {
    if (start === arr.length) {
      result.push([...arr]);
      return;
    }
    for (let i = start; i < arr.length; i++) {
      [arr[start], arr[i]] = [arr[i], arr[start]];
      fix(start + 1);
      [arr[start], arr[i]] = [arr[i], arr[start]];
    }
  };
  fix(0);
  return result;
}
