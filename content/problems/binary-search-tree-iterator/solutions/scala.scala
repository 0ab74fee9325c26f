class BSTIterator(_root: TreeNode) {
  // The smallest value still to come is always on top.
  private val stack = scala.collection.mutable.ArrayBuffer.empty[TreeNode]
  pushLeftEdge(_root)

  private def pushLeftEdge(start: TreeNode): Unit = {
    var node = start
    while (node != null) {
      stack += node
      node = node.left
    }
  }

  def next(): Int = {
    val node = stack.remove(stack.length - 1)
    // Everything left of node is done; its right subtree holds the next values.
    pushLeftEdge(node.right)
    node.value
  }

  def hasNext(): Boolean = stack.nonEmpty
}
