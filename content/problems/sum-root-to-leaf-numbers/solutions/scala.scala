object Solution {
  def sumNumbers(root: TreeNode): Long = {
    // Long: one path of ten digits already passes Int.MaxValue.
    def total(node: TreeNode, prefix: Long): Long = {
      if (node == null) 0L
      else {
        val number = prefix * 10 + node.value
        if (node.left == null && node.right == null) number
        else total(node.left, number) + total(node.right, number)
      }
    }
    total(root, 0L)
  }
}
