object Solution {
  def preorderTraversal(root: TreeNode): List[Int] = {
    val values = mutable.ArrayBuffer[Int]()
    val stack = mutable.Stack[TreeNode]()
    if (root != null) stack.push(root)
    while (stack.nonEmpty) {
      val node = stack.pop()
      values += node.value
      // Right goes in first so that left comes out first.
      if (node.right != null) stack.push(node.right)
      if (node.left != null) stack.push(node.left)
    }
    values.toList
  }
}
