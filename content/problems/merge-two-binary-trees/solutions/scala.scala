object Solution {
  def mergeTrees(root1: TreeNode, root2: TreeNode): TreeNode = {
    if (root1 == null) return root2
    if (root2 == null) return root1
    // root1 becomes the result; every pair on the stack overlaps in both trees.
    val stack = mutable.Stack((root1, root2))
    while (stack.nonEmpty) {
      val (a, b) = stack.pop()
      a.value += b.value
      if (a.left == null) a.left = b.left // hook in root2's side whole (or keep it empty)
      else if (b.left != null) stack.push((a.left, b.left))
      if (a.right == null) a.right = b.right
      else if (b.right != null) stack.push((a.right, b.right))
    }
    root1
  }
}
