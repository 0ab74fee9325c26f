object Solution {
  def trimBST(root: TreeNode, low: Int, high: Int): TreeNode = {
    var top = root
    while (top != null && (top.value < low || top.value > high)) {
      top = if (top.value < low) top.right else top.left
    }
    if (top == null) return null
    // Left of a kept root everything is below high; only low can be broken there.
    var node = top
    while (node != null) {
      while (node.left != null && node.left.value < low) node.left = node.left.right
      node = node.left
    }
    // Right of it, only high can be broken.
    node = top
    while (node != null) {
      while (node.right != null && node.right.value > high) node.right = node.right.left
      node = node.right
    }
    top
  }
}
