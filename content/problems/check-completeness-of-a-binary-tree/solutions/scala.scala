object Solution {
  def isCompleteTree(root: TreeNode): Boolean = {
    val queue = mutable.Queue(root)
    var gap = false
    while (queue.nonEmpty) {
      val node = queue.dequeue()
      if (node == null) gap = true
      else if (gap) return false // a node after an empty place
      else queue.enqueue(node.left, node.right)
    }
    true
  }
}
