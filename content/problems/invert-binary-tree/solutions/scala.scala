object Solution {
  def invertTree(root: TreeNode): TreeNode = {
    if (root == null) return null
    val queue = mutable.Queue[TreeNode](root)
    while (queue.nonEmpty) {
      val node = queue.dequeue()
      // Swapping two pointers carries whole subtrees, so the order of the visits does not matter.
      val left = node.left
      node.left = node.right
      node.right = left
      if (node.left != null) queue.enqueue(node.left)
      if (node.right != null) queue.enqueue(node.right)
    }
    root
  }
}
