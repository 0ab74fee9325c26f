object Solution {
  // Greedy with one union-find per company: shared roads first, then each company's private roads.
  private class UnionFind(n: Int) {
    private val parent = Array.tabulate(n + 1)(identity)
    var groups: Int = n

    private def find(start: Int): Int = {
      var x = start
      while (parent(x) != x) {
        parent(x) = parent(parent(x))
        x = parent(x)
      }
      x
    }

    def join(a: Int, b: Int): Boolean = {
      val ra = find(a)
      val rb = find(b)
      if (ra == rb) false
      else {
        parent(ra) = rb
        groups -= 1
        true
      }
    }
  }

  def maxNumEdgesToRemove(n: Int, edges: Array[Array[Int]]): Int = {
    val first = new UnionFind(n)
    val second = new UnionFind(n)
    var closable = 0
    for (Array(kind, u, v) <- edges if kind == 3) {
      val joinedFirst = first.join(u, v)
      val joinedSecond = second.join(u, v) // both joins must run, so no short-circuit
      if (!joinedFirst && !joinedSecond) closable += 1
    }
    for (Array(kind, u, v) <- edges) {
      if (kind == 1 && !first.join(u, v)) closable += 1
      else if (kind == 2 && !second.join(u, v)) closable += 1
    }
    if (first.groups == 1 && second.groups == 1) closable else -1
  }
}
