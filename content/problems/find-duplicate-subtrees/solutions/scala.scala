object Solution {
  def findDuplicateSubtrees(root: TreeNode): List[TreeNode] = {
    // Breadth-first order: every parent comes before its children.
    val order = mutable.ArrayBuffer.empty[TreeNode]
    if (root != null) order += root
    var head = 0
    while (head < order.length) {
      val node = order(head)
      head += 1
      if (node.left != null) order += node.left
      if (node.right != null) order += node.right
    }

    val shapeIds = mutable.HashMap.empty[(Int, Int, Int), Int] // (value, left kind, right kind) -> kind number
    val kindOf = mutable.HashMap.empty[TreeNode, Int]
    def kindOfChild(child: TreeNode): Int = if (child == null) 0 else kindOf(child)
    val copies = new Array[Int](order.length + 1)
    val found = mutable.ListBuffer.empty[TreeNode]
    // Backwards, both children already have their kind when the parent is read.
    for (node <- order.reverseIterator) {
      val key = (node.value, kindOfChild(node.left), kindOfChild(node.right))
      val kind = shapeIds.get(key) match {
        case Some(known) => known
        case None =>
          val fresh = shapeIds.size + 1
          shapeIds(key) = fresh
          fresh
      }
      kindOf(node) = kind
      copies(kind) += 1
      if (copies(kind) == 2) found += node
    }
    found.toList
  }
}
