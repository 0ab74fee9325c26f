object Solution {
  def zigzagLevelOrder(root: TreeNode): List[List[Int]] = {
    val rows = mutable.ArrayBuffer[List[Int]]()
    var level = if (root == null) List.empty[TreeNode] else List(root)
    var forwards = true
    while (level.nonEmpty) {
      val values = level.map(_.value)
      rows += (if (forwards) values else values.reverse)
      forwards = !forwards
      level = level.flatMap(node => List(node.left, node.right).filter(_ != null))
    }
    rows.toList
  }
}
