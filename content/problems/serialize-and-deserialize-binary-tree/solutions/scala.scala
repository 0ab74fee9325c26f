// Level order with "#" for a missing child, tokens separated by commas.
class Codec {
  // Encodes a tree to a single string.
  def serialize(root: TreeNode): String = {
    val order = mutable.ArrayBuffer[TreeNode](root)
    var head = 0
    while (head < order.length) {
      val node = order(head)
      if (node != null) {
        order += node.left
        order += node.right
      }
      head += 1
    }
    // order is the breadth-first sequence itself, missing children included
    order.map(node => if (node == null) "#" else node.value.toString).mkString(",")
  }

  // Decodes your encoded data to tree.
  def deserialize(data: String): TreeNode = {
    val tokens = data.split(",")
    def nodeOf(token: String): TreeNode = if (token == "#") null else new TreeNode(token.toInt)
    val root = nodeOf(tokens(0))
    val queue = mutable.Queue[TreeNode]()
    if (root != null) queue.enqueue(root)
    var pos = 1
    // Nodes come off the queue in the order their child tokens were written.
    while (queue.nonEmpty) {
      val node = queue.dequeue()
      node.left = nodeOf(tokens(pos))
      node.right = nodeOf(tokens(pos + 1))
      pos += 2
      if (node.left != null) queue.enqueue(node.left)
      if (node.right != null) queue.enqueue(node.right)
    }
    root
  }
}
