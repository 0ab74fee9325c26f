object Solution {
  def convertBST(root: TreeNode): TreeNode = {
    var total = 0
    var node = root
    while (node != null) {
      if (node.right == null) {
        total += node.value
        node.value = total
        node = node.left
      } else {
        // The smallest node on the right is visited just before this one.
        var succ = node.right
        while (succ.left != null && (succ.left ne node)) succ = succ.left
        if (succ.left == null) {
          // First visit: leave a way back, then walk the larger values.
          succ.left = node
          node = node.right
        } else {
          // Came back along the thread: the larger values are all counted.
          succ.left = null
          total += node.value
          node.value = total
          node = node.left
        }
      }
    }
    root
  }
}
