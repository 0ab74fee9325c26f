object Solution {
  def buildTree(preorder: Array[Int], inorder: Array[Int]): TreeNode = {
    val root = new TreeNode(preorder(0))
    val stack = mutable.ArrayBuffer[TreeNode](root)
    var i = 0 // next inorder value whose left side is not yet known to be complete
    for (value <- preorder.tail) {
      val node = new TreeNode(value)
      if (stack.last.value != inorder(i)) {
        stack.last.left = node
      } else {
        var parent = stack.last
        while (stack.nonEmpty && stack.last.value == inorder(i)) {
          parent = stack.remove(stack.length - 1)
          i += 1
        }
        parent.right = node
      }
      stack += node
    }
    root
  }
}
