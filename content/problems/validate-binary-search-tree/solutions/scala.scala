object Solution {
  def isValidBST(root: TreeNode): Boolean = {
    // Iterative inorder walk: the values must come out strictly increasing.
    val stack = mutable.ArrayBuffer[TreeNode]()
    var previous = Long.MinValue // below every Int, so the first value always passes
    var node = root
    while (node != null || stack.nonEmpty) {
      while (node != null) {
        stack += node
        node = node.left
      }
      node = stack.remove(stack.length - 1)
      if (node.value <= previous) return false
      previous = node.value
      node = node.right
    }
    true
  }
}
