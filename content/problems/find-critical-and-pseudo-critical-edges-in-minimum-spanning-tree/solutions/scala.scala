object Solution {
  // Weight class by weight class: a candidate edge (its ends not yet joined by lighter edges) is critical when it
  // is a bridge among its class's candidates, with each group of lighter-joined offices as one node.
  def findCriticalAndPseudoCriticalEdges(n: Int, edges: Array[Array[Int]]): List[List[Int]] = {
    val m = edges.length
    val order = (0 until m).sortBy(i => edges(i)(2))
    val parent = Array.tabulate(n)(identity)
    def find(start: Int): Int = {
      var x = start
      while (parent(x) != x) {
        parent(x) = parent(parent(x))
        x = parent(x)
      }
      x
    }
    val adj = Array.fill(n)(mutable.ArrayBuffer.empty[(Int, Int)]) // (other group, edge) for this class
    val disc = Array.fill(n)(-1)
    val low = new Array[Int](n)
    val isBridge = new Array[Boolean](m)
    var timer = 0
    // Tarjan's bridge search, at most n groups deep; `via` is the edge index we arrived by.
    def dfs(u: Int, via: Int): Unit = {
      disc(u) = timer
      low(u) = timer
      timer += 1
      for ((v, e) <- adj(u) if e != via) { // a parallel edge is a real second route, so skip by index
        if (disc(v) == -1) {
          dfs(v, e)
          low(u) = math.min(low(u), low(v))
          if (low(v) > disc(u)) isBridge(e) = true
        } else {
          low(u) = math.min(low(u), disc(v))
        }
      }
    }

    val critical = mutable.ArrayBuffer.empty[Int]
    val pseudo = mutable.ArrayBuffer.empty[Int]
    var i = 0
    while (i < m) {
      var j = i
      while (j < m && edges(order(j))(2) == edges(order(i))(2)) j += 1
      val candidates = (i until j).map(t => (order(t), find(edges(order(t))(0)), find(edges(order(t))(1))))
        .filter { case (_, a, b) => a != b } // otherwise lighter edges already join its ends
      for ((e, a, b) <- candidates) {
        adj(a) += ((b, e))
        adj(b) += ((a, e))
      }
      for ((_, a, _) <- candidates if disc(a) == -1) dfs(a, -1)
      for ((e, _, _) <- candidates) (if (isBridge(e)) critical else pseudo) += e
      for ((_, a, b) <- candidates) {
        adj(a).clear()
        adj(b).clear()
        disc(a) = -1
        disc(b) = -1
      }
      for ((_, a, b) <- candidates) parent(find(a)) = find(b)
      i = j
    }
    List(critical.toList, pseudo.toList)
  }
}
