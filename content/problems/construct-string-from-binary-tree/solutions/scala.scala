object Solution {
  def tree2str(root: TreeNode): String = {
    val text = new StringBuilder
    // null marks a closing bracket; every node, the root too, is wrapped in a pair.
    val stack = mutable.ArrayBuffer[TreeNode](null, root)
    while (stack.nonEmpty) {
      val node = stack.remove(stack.length - 1)
      if (node == null) text.append(')')
      else {
        text.append('(').append(node.value)
        if (node.left == null && node.right != null) text.append("()") // keeps the right child from reading as a left one
        if (node.right != null) stack ++= Seq(null, node.right)
        if (node.left != null) stack ++= Seq(null, node.left)
      }
    }
    text.substring(1, text.length - 1) // drop the root's own pair
  }
}
