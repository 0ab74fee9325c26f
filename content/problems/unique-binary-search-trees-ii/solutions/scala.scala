object Solution {
  def generateTrees(n: Int): List[TreeNode] = {
    val memo = mutable.HashMap.empty[(Int, Int), List[TreeNode]]

    def build(lo: Int, hi: Int): List[TreeNode] =
      // The empty range has one tree, the empty one.
      if (lo > hi) List(null)
      else memo.getOrElseUpdate((lo, hi), for {
        root <- (lo to hi).toList
        left <- build(lo, root - 1)
        right <- build(root + 1, hi)
      } yield new TreeNode(root, left, right))

    build(1, n)
  }
}
