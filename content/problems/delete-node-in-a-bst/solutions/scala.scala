object Solution {
  def deleteNode(root: TreeNode, key: Int): TreeNode = {
    var parent: TreeNode = null
    var node = root
    while (node != null && node.value != key) {
      parent = node
      node = if (key < node.value) node.left else node.right
    }
    if (node == null) return root
    if (node.left != null && node.right != null) {
      // The successor is the leftmost node on the right; it has no left child.
      parent = node
      var successor = node.right
      while (successor.left != null) {
        parent = successor
        successor = successor.left
      }
      node.value = successor.value
      node = successor
    }
    val child = if (node.left != null) node.left else node.right
    if (parent == null) child
    else {
      if (parent.left eq node) parent.left = child else parent.right = child
      root
    }
  }
}
