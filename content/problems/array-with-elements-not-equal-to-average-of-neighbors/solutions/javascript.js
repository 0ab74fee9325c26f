/**
 * @param {number[]} nums
 * @return {number[]}
 */
function rearrangeArray(nums) {
  const result = [...nums];
  // Make odd positions peaks: a[i-1] < a[i] > a[i+1]. One swap fixes each pair without undoing the last one.
  for (let i = 1; i < result.length; i++) {
    const shouldRise = i % 2 === 1;
    if ((result[i] > result[i - 1]) !== shouldRise) {
      [result[i], result[i - 1]] = [result[i - 1], result[i]];
    }
  }
  return result;
}
