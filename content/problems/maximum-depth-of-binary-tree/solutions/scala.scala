object Solution {
  def maxDepth(root: TreeNode): Int = {
    if (root == null) return 0
    var depth = 0
    var level = List(root)
    while (level.nonEmpty) {
      depth += 1
      // Replace the whole level by the level below it.
      level = level.flatMap(node => List(node.left, node.right).filter(_ != null))
    }
    depth
  }
}
