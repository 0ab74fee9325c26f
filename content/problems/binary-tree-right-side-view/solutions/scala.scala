object Solution {
  def rightSideView(root: TreeNode): List[Int] = {
    val view = mutable.ArrayBuffer[Int]()
    def visit(node: TreeNode, depth: Int): Unit = {
      if (node != null) {
        // The right side is walked first, so the first node at a new depth is the visible one.
        if (depth == view.size) view += node.value
        visit(node.right, depth + 1)
        visit(node.left, depth + 1)
      }
    }
    visit(root, 0)
    view.toList
  }
}
