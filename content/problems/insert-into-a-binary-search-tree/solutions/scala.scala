object Solution {
  def insertIntoBST(root: TreeNode, `val`: Int): TreeNode = {
    if (root == null) return new TreeNode(`val`)
    var node = root
    var placed = false
    while (!placed) {
      if (`val` < node.value) {
        if (node.left == null) {
          node.left = new TreeNode(`val`) // the search ends here
          placed = true
        } else node = node.left
      } else {
        if (node.right == null) {
          node.right = new TreeNode(`val`) // the search ends here
          placed = true
        } else node = node.right
      }
    }
    root
  }
}
