/**
 * @param {number[]} nums1
 * @param {number[]} nums2
 * @return {number[][]}
 */
function findDifference(nums1, nums2) {
  const first = new Set(nums1);
  const second = new Set(nums2);
  const onlyIn = (mine, theirs) => [...mine].filter((x) => !theirs.has(x));
  return [onlyIn(first, second), onlyIn(second, first)];
}
