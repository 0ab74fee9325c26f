object Solution {
  def inorderTraversal(root: TreeNode): List[Int] = {
    val values = mutable.ArrayBuffer[Int]()
    val stack = mutable.Stack[TreeNode]()
    var node = root
    while (node != null || stack.nonEmpty) {
      // Dive left; every node passed still owes its value and right subtree.
      while (node != null) {
        stack.push(node)
        node = node.left
      }
      node = stack.pop()
      values += node.value
      node = node.right
    }
    values.toList
  }
}
