object Solution {
  def flipEquiv(root1: TreeNode, root2: TreeNode): Boolean = {
    def value(node: TreeNode): Int = if (node == null) -1 else node.value
    val stack = mutable.Stack((root1, root2))
    while (stack.nonEmpty) {
      val (a, b) = stack.pop()
      if (a != null || b != null) {
        if (a == null || b == null || a.value != b.value) return false
        // Distinct values leave only one way to pair the children.
        if (value(a.left) == value(b.left)) {
          stack.push((a.left, b.left))
          stack.push((a.right, b.right))
        } else {
          stack.push((a.left, b.right))
          stack.push((a.right, b.left))
        }
      }
    }
    true
  }
}
