/**
 * @param {number[]} nums
 * @return {TreeNode|null}
 */
function sortedArrayToBST(nums) {
  // Builds the tree for nums[from, to) with its middle element at the root.
  const build = (from, to) => {
    if (from >= to) return null;
    const middle = from + Math.floor((to - from - 1) / 2);
    return new TreeNode(nums[middle], build(from, middle), build(middle + 1, to));
  };
  return build(0, nums.length);
}
