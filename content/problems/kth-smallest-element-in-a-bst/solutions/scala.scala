object Solution {
  def kthSmallest(root: TreeNode, k: Int): Int = {
    // Inorder walk with an explicit stack; it stops at the k-th visited node.
    val stack = mutable.ArrayBuffer[TreeNode]()
    var node = root
    var remaining = k
    while (true) {
      while (node != null) {
        stack += node
        node = node.left
      }
      node = stack.remove(stack.length - 1)
      remaining -= 1
      if (remaining == 0) return node.value
      node = node.right
    }
    -1 // not reached: k is at most the number of nodes
  }
}
