class Node(var _value: Int) {
  var value: Int = _value
  var neighbors: List[Node] = List()
}

object Solution {
  def cloneGraph(graph: Node): Node = {
    // Node does not override equals, so the map compares nodes by identity.
    val copies = mutable.HashMap[Node, Node]()

    def clone(original: Node): Node = copies.get(original) match {
      case Some(copy) => copy
      case None =>
        val copy = new Node(original.value)
        // Registered before the neighbours, so a cycle leading back here finds it.
        copies(original) = copy
        copy.neighbors = original.neighbors.map(clone)
        copy
    }

    // Depth is at most the number of nodes, 100 at most.
    if (graph == null) null else clone(graph)
  }
}
