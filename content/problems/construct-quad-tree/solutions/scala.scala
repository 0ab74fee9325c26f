class Node(var _value: Boolean, var _isLeaf: Boolean) {
  var value: Boolean = _value
  var isLeaf: Boolean = _isLeaf
  var topLeft: Node = null
  var topRight: Node = null
  var bottomLeft: Node = null
  var bottomRight: Node = null
}

object Solution {
  def construct(grid: Array[Array[Int]]): Node = {
    def build(top: Int, left: Int, size: Int): Node = {
      if (size == 1) return new Node(grid(top)(left) == 1, true)
      val half = size / 2
      val q = Array(build(top, left, half), build(top, left + half, half),
        build(top + half, left, half), build(top + half, left + half, half))
      // Four leaves that agree describe one uniform square.
      if (q.forall(n => n.isLeaf && n.value == q(0).value)) return new Node(q(0).value, true)
      val node = new Node(true, false)
      node.topLeft = q(0)
      node.topRight = q(1)
      node.bottomLeft = q(2)
      node.bottomRight = q(3)
      node
    }
    build(0, 0, grid.length)
  }
}
