object Solution {
  def allPossibleFBT(n: Int): List[TreeNode] = {
    if (n % 2 == 0) return Nil
    val trees = Array.fill(n + 1)(List.empty[TreeNode])
    trees(1) = List(new TreeNode(0))
    for (m <- 3 to n by 2) {
      // Both subtrees are full, so both sizes are odd and add up to m - 1.
      trees(m) = (for {
        leftSize <- (1 until m - 1 by 2).toList
        left <- trees(leftSize)
        right <- trees(m - 1 - leftSize)
      } yield new TreeNode(0, left, right))
    }
    trees(n)
  }
}
