object Solution {
  def hasPathSum(root: TreeNode, targetSum: Int): Boolean = {
    if (root == null) return false
    // Each entry: a node and what its route still has to cover when it arrives there.
    val stack = mutable.Stack((root, targetSum))
    while (stack.nonEmpty) {
      val (node, target) = stack.pop()
      val remaining = target - node.value
      if (node.left == null && node.right == null && remaining == 0) return true
      if (node.right != null) stack.push((node.right, remaining))
      if (node.left != null) stack.push((node.left, remaining))
    }
    false
  }
}
