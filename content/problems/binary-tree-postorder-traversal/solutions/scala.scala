object Solution {
  def postorderTraversal(root: TreeNode): List[Int] = {
    val values = mutable.ArrayBuffer[Int]()
    val stack = mutable.Stack[TreeNode]()
    var node = root
    var last: TreeNode = null
    while (node != null || stack.nonEmpty) {
      while (node != null) {
        stack.push(node)
        node = node.left
      }
      val top = stack.top
      // A right child equal to last means the right subtree is already written.
      if (top.right != null && !(top.right eq last)) {
        node = top.right
      } else {
        stack.pop()
        values += top.value
        last = top
      }
    }
    values.toList
  }
}
