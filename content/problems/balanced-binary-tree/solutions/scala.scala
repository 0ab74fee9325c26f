object Solution {
  def isBalanced(root: TreeNode): Boolean = {
    if (root == null) return true
    // Level order puts every child after its parent.
    val nodes = mutable.ArrayBuffer(root)
    val parent = mutable.ArrayBuffer(-1)
    val isLeft = mutable.ArrayBuffer(false)
    var i = 0
    while (i < nodes.length) {
      val node = nodes(i)
      for ((child, leftSide) <- List((node.left, true), (node.right, false)) if child != null) {
        nodes += child
        parent += i
        isLeft += leftSide
      }
      i += 1
    }
    val leftHeight = Array.fill(nodes.length)(0)
    val rightHeight = Array.fill(nodes.length)(0)
    // Backwards, both subtree heights of a node are final when it is reached.
    var j = nodes.length - 1
    while (j >= 0) {
      if (math.abs(leftHeight(j) - rightHeight(j)) > 1) return false
      if (parent(j) >= 0) {
        val height = 1 + math.max(leftHeight(j), rightHeight(j))
        if (isLeft(j)) leftHeight(parent(j)) = height else rightHeight(parent(j)) = height
      }
      j -= 1
    }
    true
  }
}
