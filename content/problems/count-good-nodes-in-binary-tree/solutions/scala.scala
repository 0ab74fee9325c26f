object Solution {
  def goodNodes(root: TreeNode): Int = {
    var good = 0
    // Each entry carries the largest value on the path above its node.
    val stack = mutable.ArrayBuffer[(TreeNode, Int)]((root, root.value))
    while (stack.nonEmpty) {
      val (node, highest) = stack.remove(stack.length - 1)
      if (node.value >= highest) good += 1
      val next = math.max(highest, node.value)
      if (node.left != null) stack += ((node.left, next))
      if (node.right != null) stack += ((node.right, next))
    }
    good
  }
}
