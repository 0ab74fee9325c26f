object Solution {
  def isSameTree(p: TreeNode, q: TreeNode): Boolean = {
    val stack = mutable.Stack((p, q))
    while (stack.nonEmpty) {
      val (a, b) = stack.pop()
      if (a != null || b != null) {
        if (a == null || b == null || a.value != b.value) return false
        // Children are always paired with the child on the same side.
        stack.push((a.right, b.right))
        stack.push((a.left, b.left))
      }
    }
    true
  }
}
