object Solution {
  def rob(root: TreeNode): Int = {
    if (root == null) return 0
    // Level order puts every child after its parent.
    val nodes = mutable.ArrayBuffer(root)
    val parent = mutable.ArrayBuffer(-1)
    var i = 0
    while (i < nodes.length) {
      for (child <- List(nodes(i).left, nodes(i).right) if child != null) {
        nodes += child
        parent += i
      }
      i += 1
    }
    val take = nodes.map(_.value).toArray
    val skip = Array.fill(nodes.length)(0)
    // Backwards, a node's totals are final when it is reached: pass them to the parent.
    for (j <- nodes.length - 1 to 1 by -1) {
      take(parent(j)) += skip(j)
      skip(parent(j)) += math.max(take(j), skip(j))
    }
    math.max(take(0), skip(0))
  }
}
