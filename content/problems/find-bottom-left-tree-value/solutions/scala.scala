object Solution {
  def findBottomLeftValue(root: TreeNode): Int = {
    val queue = mutable.Queue(root)
    var node = root
    while (queue.nonEmpty) {
      node = queue.dequeue()
      // Right before left: each level leaves the queue from right to left.
      if (node.right != null) queue.enqueue(node.right)
      if (node.left != null) queue.enqueue(node.left)
    }
    // The last node out is the leftmost of the deepest level.
    node.value
  }
}
