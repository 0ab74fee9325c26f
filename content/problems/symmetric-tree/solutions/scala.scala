object Solution {
  def isSymmetric(root: TreeNode): Boolean = {
    val stack = mutable.Stack((root.left, root.right))
    while (stack.nonEmpty) {
      val (a, b) = stack.pop()
      if (a != null || b != null) {
        if (a == null || b == null || a.value != b.value) return false
        // Outer children against each other, inner children against each other.
        stack.push((a.left, b.right))
        stack.push((a.right, b.left))
      }
    }
    true
  }
}
