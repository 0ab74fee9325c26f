object Solution {
  def minDiffInBST(root: TreeNode): Int = {
    var best = Int.MaxValue
    var previous: Option[Int] = None
    def inorder(node: TreeNode): Unit = {
      if (node != null) {
        inorder(node.left)
        // Inorder visits values in increasing order, so only the previous one can be closest.
        previous.foreach(p => best = best min (node.value - p))
        previous = Some(node.value)
        inorder(node.right)
      }
    }
    inorder(root)
    best
  }
}
