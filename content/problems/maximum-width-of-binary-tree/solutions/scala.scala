object Solution {
  def widthOfBinaryTree(root: TreeNode): Int = {
    var best = 0L
    var level = Vector((root, 0L))
    while (level.nonEmpty) {
      val first = level.head._2
      best = math.max(best, level.last._2 - first + 1)
      // Count from the level's first node so the places stay small.
      level = level.flatMap { case (node, place) =>
        val r = place - first
        Vector((node.left, 2 * r), (node.right, 2 * r + 1)).filter(_._1 != null)
      }
    }
    best.toInt
  }
}
