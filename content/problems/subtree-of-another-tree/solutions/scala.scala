object Solution {
  // A value no node can hold stands for a missing child.
  private val Missing = Int.MinValue

  // Preorder with a marker for every missing child, so the shape is written down too.
  private def sequence(top: TreeNode): Array[Int] = {
    val tokens = mutable.ArrayBuffer[Int]()
    val stack = mutable.Stack[TreeNode](top)
    while (stack.nonEmpty) {
      val node = stack.pop()
      if (node == null) tokens += Missing
      else {
        tokens += node.value
        stack.push(node.right)
        stack.push(node.left)
      }
    }
    tokens.toArray
  }

  def isSubtree(root: TreeNode, subRoot: TreeNode): Boolean = {
    val text = sequence(root)
    val pattern = sequence(subRoot)
    // fail(i): longest proper prefix of pattern(0..i) that is also a suffix of it.
    val fail = new Array[Int](pattern.length)
    var k = 0
    for (i <- 1 until pattern.length) {
      while (k > 0 && pattern(i) != pattern(k)) k = fail(k - 1)
      if (pattern(i) == pattern(k)) k += 1
      fail(i) = k
    }
    k = 0
    for (token <- text) {
      while (k > 0 && token != pattern(k)) k = fail(k - 1)
      if (token == pattern(k)) {
        k += 1
        if (k == pattern.length) return true
      }
    }
    false
  }
}
