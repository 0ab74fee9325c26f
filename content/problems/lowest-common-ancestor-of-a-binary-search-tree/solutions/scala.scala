object Solution {
  def lowestCommonAncestor(root: TreeNode, p: TreeNode, q: TreeNode): TreeNode = {
    val low = p.value min q.value
    val high = p.value max q.value
    var node = root
    // Move down while both values lie on the same side of the node.
    while (node != null && (high < node.value || low > node.value)) {
      node = if (high < node.value) node.left else node.right
    }
    node
  }
}
