object Solution {
  def buildTree(inorder: Array[Int], postorder: Array[Int]): TreeNode = {
    val n = postorder.length
    val root = new TreeNode(postorder(n - 1))
    // Nodes whose left side may still receive a child; the head is the top.
    var stack = List(root)
    var i = n - 1
    for (k <- n - 2 to 0 by -1) {
      val node = new TreeNode(postorder(k))
      if (stack.head.value != inorder(i)) {
        stack.head.right = node
      } else {
        // The top's right subtree is complete; climb to the node whose left side is next.
        var parent = stack.head
        while (stack.nonEmpty && stack.head.value == inorder(i)) {
          parent = stack.head
          stack = stack.tail
          i -= 1
        }
        parent.left = node
      }
      stack = node :: stack
    }
    root
  }
}
