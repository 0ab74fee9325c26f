class Solution {
  TreeNode? sortedArrayToBST(List<int> nums) {
    TreeNode? build(int lo, int hi) {
      if (lo > hi) return null;
      // The middle of the window is the root; the halves differ in size by at most one.
      final mid = (lo + hi) ~/ 2;
      return TreeNode(nums[mid], build(lo, mid - 1), build(mid + 1, hi));
    }

    return build(0, nums.length - 1);
  }
}
