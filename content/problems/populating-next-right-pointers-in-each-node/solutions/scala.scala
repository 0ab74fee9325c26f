class Node(var _value: Int) {
  var value: Int = _value
  var left: Node = null
  var right: Node = null
  var next: Node = null
}

object Solution {
  def connect(root: Node): Node = {
    var leftmost = root
    while (leftmost != null && leftmost.left != null) {
      // This level is linked already; walk it to link the level below.
      var node = leftmost
      while (node != null) {
        node.left.next = node.right
        node.right.next = if (node.next != null) node.next.left else null // across to the next parent
        node = node.next
      }
      leftmost = leftmost.left
    }
    root
  }
}
