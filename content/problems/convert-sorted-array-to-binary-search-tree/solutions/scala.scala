object Solution {
  def sortedArrayToBST(nums: Array[Int]): TreeNode = {
    def build(lo: Int, hi: Int): TreeNode =
      if (lo > hi) null
      else {
        // The middle of the window is the root; the halves differ in size by at most one.
        val mid = (lo + hi) / 2
        new TreeNode(nums(mid), build(lo, mid - 1), build(mid + 1, hi))
      }
    build(0, nums.length - 1)
  }
}
