/**
 * @param {number[]} nums1
 * @param {number[]} nums2
 * @return {number[]}
 */
function nextGreaterElement(nums1, nums2) {
  // Walk from the right, keeping a stack of candidates that could still be someone's answer.
  const answer = new Map();
  const candidates = [];
  for (let i = nums2.length - 1; i >= 0; i--) {
    const x = nums2[i];
    while (candidates.length && candidates[candidates.length - 1] <= x) candidates.pop();
    answer.set(x, candidates.length ? candidates[candidates.length - 1] : -1);
    candidates.push(x);
  }
  return nums1.map((x) => answer.get(x));
}
