object Solution {
  def maxPathSum(root: TreeNode): Int = {
    val order = mutable.ArrayBuffer(root)
    var i = 0
    while (i < order.length) {
      val node = order(i)
      if (node.left != null) order += node.left
      if (node.right != null) order += node.right
      i += 1
    }
    val gain = mutable.HashMap.empty[TreeNode, Int]
    def gainOf(node: TreeNode): Int = if (node == null) 0 else gain(node)
    var best = root.value
    // Backwards, every child is handled before its parent.
    for (node <- order.reverseIterator) {
      val left = gainOf(node.left)
      val right = gainOf(node.right)
      best = best max (node.value + left + right) // the best path turning at node
      gain(node) = 0 max (node.value + (left max right))
    }
    best
  }
}
