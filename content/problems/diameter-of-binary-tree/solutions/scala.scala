object Solution {
  def diameterOfBinaryTree(root: TreeNode): Int = {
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
    var best = 0
    // Backwards, both children of a node are finished before the node itself.
    for (j <- nodes.indices.reverse) {
      best = math.max(best, leftHeight(j) + rightHeight(j))
      if (parent(j) >= 0) {
        val height = 1 + math.max(leftHeight(j), rightHeight(j))
        if (isLeft(j)) leftHeight(parent(j)) = height else rightHeight(parent(j)) = height
      }
    }
    best
  }
}
