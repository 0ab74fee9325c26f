object Solution {
  def levelOrder(root: TreeNode): List[List[Int]] = {
    val levels = mutable.ArrayBuffer[List[Int]]()
    val queue = mutable.Queue[TreeNode]()
    if (root != null) queue.enqueue(root)
    while (queue.nonEmpty) {
      // The queue holds exactly one level when the round starts.
      val size = queue.size
      val level = mutable.ArrayBuffer[Int]()
      for (_ <- 0 until size) {
        val node = queue.dequeue()
        level += node.value
        if (node.left != null) queue.enqueue(node.left)
        if (node.right != null) queue.enqueue(node.right)
      }
      levels += level.toList
    }
    levels.toList
  }
}
